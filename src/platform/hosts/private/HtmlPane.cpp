#include "platform/hosts/private/HtmlPane.h"

#include "platform/system/Application.h"

#include <QScroller>

namespace platform {

namespace {

constexpr double TEXT_SIZE = 15;
constexpr double MARGIN = 12;

}  // namespace

HtmlPane::HtmlPane(QWidget& window) : QTextBrowser(&window)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setOpenLinks(false);
    setPalette(QPalette(Qt::black, Qt::lightGray, Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white));
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlPane::follow);
}

void HtmlPane::present(const QRect& place, const std::string& html, double magnification)
{
    QFont face("Liberation Sans");
    face.setPixelSize(std::max(1, qRound(TEXT_SIZE * magnification)));
    setFont(face);
    setGeometry(place);
    if (std::exchange(_html, html) != html)
        setHtml(QString::fromStdString(html));
    document()->setDocumentMargin(MARGIN * magnification);
    show();
}

void HtmlPane::dismiss()
{
    hide();
    clear();
    _html.clear();
}

// Something blank, since for a missing or unreadable answer the document goes on to look among the local files itself.
QVariant HtmlPane::loadResource(int type, const QUrl&)
{
    if (type != QTextDocument::ImageResource)
        return QString("");
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

void HtmlPane::follow(const QUrl& link)
{
    if (link.isRelative() && link.hasFragment())
        scrollToAnchor(link.fragment());
    else
        Application::openUrl(link.toEncoded().toStdString());
}

}  // namespace platform
