/*
 * Shows plain or rich text in a field that sizes itself to its content unless a width or height is
 * fixed.
 */
#include "zorcomponents/controls/UILabel.h"

#include "base/Markup.h"
#include "base/Number.h"
#include "platform/display/Sprite.h"

namespace zorcomponents {

void UILabel::construct(Sprite* screen, double xx, double yy, std::string_view txt,
                        const std::optional<TextFormat>& format)
{
    if (screen)
        screen->addChild(this);
    moveTo(toInt32(xx), toInt32(yy));
    multiline(false);
    selectable(false);
    editable(false);
    mouseEnabled(false);
    autoSize(AutoSize::LEFT);
    defaultTextFormat(format ? *format : FORMAT);
    xmlText(txt.empty() ? " " : txt);
}

void UILabel::xmlText(std::string_view value)
{
    if (!isMarkup(value)) {
        text(value);
        return;
    }
    htmlText(value);
    // Markup may contain tags but no characters; the blank keeps such a label from being empty.
    if (length() == 0)
        text(" ");
}

void UILabel::htmlText(std::string_view value)
{
    TextField::htmlText(value.empty() ? NO_MARKUP : value);
    defaultTextFormat(getTextFormat());
}

void UILabel::fixwidth(double value)
{
    multiline(true);
    wordWrap(true);
    width(value);
}

void UILabel::fixheight(double value)
{
    // Zero still counts as a fixed height.
    if (value < 0) {
        autoSize(AutoSize::LEFT);
        return;
    }
    // Automatic sizing must be off before the height is set, or the text's own height could
    // replace it.
    autoSize(AutoSize::NONE);
    multiline(true);
    wordWrap(true);
    height(value);
}

}  // namespace zorcomponents
