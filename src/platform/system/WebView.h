#pragma once

#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace platform {

/// Shows an HTML text in a rectangle above the stage, until it is disposed of or its last owner goes. It runs no script
/// and loads nothing; a tapped link opens in the system's browser. One is shown at a time.
class WebView : public Object {
public:
    ~WebView() override;

    /// The rectangle is in stage pixels.
    void construct(const Rect& viewPort);

    void viewPort(const Rect& value);
    void loadString(std::string_view html);
    void dispose();

private:
    void show();

    Rect _viewPort;
    std::string _html;
};

}  // namespace platform
