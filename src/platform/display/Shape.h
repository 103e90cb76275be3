#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

/// A drawing without children. It is never the target of a press: its nearest interactive ancestor is.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

private:
    const Drawing* drawing() const override { return _graphics._drawing.get(); }

    Graphics _graphics{*this};
};

}  // namespace platform
