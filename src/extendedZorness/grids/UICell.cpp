/*
 * Builds a grid's text cell on top of a label, controlling its format, background and box. Formats
 * are filled in before they are applied, so a cell that is reused takes over nothing from its
 * former text. The size follows one of two regimes: automatic sizing, used to measure the text, or
 * a fixed box, which is set when the cell is placed.
 */
#include "extendedZorness/grids/UICell.h"

#include "zorcomponents/core/Attributes.h"

namespace extendedZorness {

namespace {

/// Spells out what the format leaves open. A label keeps the format of its last markup as its default, so a reused cell
/// would otherwise stay bold, or keep the margins and tab stops of its former text.
TextFormat completed(TextFormat format)
{
    format.bold = format.bold.value_or(false);
    format.italic = format.italic.value_or(false);
    format.align = format.align.value_or(TextAlign::LEFT);
    format.leftMargin = format.leftMargin.value_or(0);
    format.rightMargin = format.rightMargin.value_or(0);
    format.leading = format.leading.value_or(0);
    if (!format.tabStops)
        format.tabStops.emplace();
    return format;
}

}  // namespace

TextFormat UICell::FORMAT()
{
    return {.face = "Arial", .size = 13, .colour = 0x000066, .bold = true, .leftMargin = LEFT_MARGIN};
}

void UICell::construct(Sprite* screen, double x, double y, std::string_view text, double width,
                       const std::optional<TextFormat>& format, bool multiLine, bool wordWrap, Rgb borderColour,
                       bool border)
{
    const TextFormat style = format ? *format : FORMAT();
    UILabel::construct(screen, x, y, text, style);
    this->border(border);
    this->borderColour(borderColour);
    this->multiline(multiLine);
    this->wordWrap(wordWrap);
    // An empty text skips this step; the style has by then gone only to the label's own construct.
    if (!text.empty()) {
        setTextFormat(style);
        defaultTextFormat(style);
    }
    // The width comes last because fixing it turns automatic sizing off.
    if (width > 0)
        fixwidth(width);
}

void UICell::fixwidth(double value)
{
    autoSize(AutoSize::NONE);
    UILabel::fixwidth(value);
}

void UICell::defaultColour(Rgb value)
{
    // The flag is set first and then read back, so the transparent value never reaches the
    // background colour.
    background(value != Attributes::TRANSPARENT);
    if (background())
        backgroundColour(value);
}

void UICell::restyle(const TextFormat& format)
{
    const TextFormat style = completed(format);
    setTextFormat(style);
    defaultTextFormat(style);
}

void UICell::show(std::string_view text, const TextFormat& format)
{
    // The default format has to be in place before the text arrives, since the text is shown over
    // it.
    defaultTextFormat(completed(format));
    xmlText(text);
}

void UICell::fitToText()
{
    wordWrap(false);
    autoSize(AutoSize::LEFT);
}

double UICell::wrappedHeight(double width)
{
    // A text that fits on its unwrapped lines is answered without touching the cell.
    if (const Point size = unwrappedSize(); size.x <= width)
        return size.y;
    fixwidth(width);
    // fixwidth has just switched automatic sizing off; switching it on again lets the height
    // follow the text, which height() then reports.
    autoSize(AutoSize::LEFT);
    return height();
}

void UICell::place(const Rect& box)
{
    moveTo(box.x, box.y);
    // The move above happens in any case. The sizing is skipped only when the cell is already
    // fixed, wraps and has exactly this width and height, as when a layout is repeated with
    // nothing changed.
    if (autoSize() == AutoSize::NONE && wordWrap() && multiline() && width() == box.width && height() == box.height)
        return;
    fixwidth(box.width);
    fixheight(box.height);
}

}  // namespace extendedZorness
