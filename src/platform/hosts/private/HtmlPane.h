#pragma once

#include "platform/Namespace.h"

#include <QTextBrowser>

#include <string>

namespace platform {

/// The web view's face: formatted text over the window, which loads nothing and leaves the keys to the stage.
class HtmlPane : public QTextBrowser {
public:
    explicit HtmlPane(QWidget& window);

    void present(const QRect& place, const std::string& html, double magnification);
    void dismiss();

    QVariant loadResource(int type, const QUrl&) override;

private:
    void load(const std::string& html);
    void follow(const QUrl& link);

    std::string _html;
};

}  // namespace platform
