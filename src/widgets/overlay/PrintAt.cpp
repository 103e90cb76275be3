/*
 * Turns a text field into a fixed label that is sized by its text, then shifts it by its own
 * measured size to meet the requested point.
 */
#include "widgets/overlay/PrintAt.h"

#include "base/Number.h"
#include "platform/display/Sprite.h"

namespace widgets {

namespace {

TextField::AutoSize anchorOf(TextAlign align)
{
    if (align == TextAlign::CENTRE)
        return TextField::AutoSize::CENTRE;
    return align == TextAlign::RIGHT ? TextField::AutoSize::RIGHT : TextField::AutoSize::LEFT;
}

}  // namespace

void PrintAt::construct(Sprite* screen, double x, double y, std::string_view text, TextAlign algn,
                        const std::optional<TextFormat>& format)
{
    screen->addChild(this);
    mouseEnabled(false);
    multiline(false);
    selectable(false);
    editable(false);
    autoSize(anchorOf(algn));
    defaultTextFormat(format.value_or(TextFormat{.face = "Arial", .size = 11, .colour = 0x666666}));
    // Set before the placing below, which reads the size the text gives. Right-aligned at x 100.7
    // with a width of 40, the label starts at 100 - 40 = 60.
    this->text(text);

    if (algn == TextAlign::CENTRE)
        moveTo(toInt32(x) - width() / 2, toInt32(y) - height() / 2);
    else
        moveTo(toInt32(x) - (algn == TextAlign::RIGHT ? width() : 0), toInt32(y));
}

}  // namespace widgets
