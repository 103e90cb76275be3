/*
 * Sets a label as separate text lines. `construct` and `fill` both lead to `xmlText`, which takes
 * the settings and the text from an element and calls `drawComponent`; `layout` redraws the same
 * text at a new width. Each drawing discards the old lines and breaks the text again with the
 * result of `format`.
 */
#include "extendedZorness/forms/UILabelFTE.h"

#include "base/Number.h"
#include "base/Text.h"

#include <cmath>

namespace extendedZorness {

namespace {

/// A value that starts with "#" is a colour; any other is read as it is.
double settingNumber(const std::string& value)
{
    return value.starts_with('#') ? Colour::parse(value) : toNumber(value);
}

}  // namespace

void UILabelFTE::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // The base takes the attributes first, because drawing reads the width from them.
    ZorSprite::construct(screen, attributes);
    mouseEnabled(false);
    mouseChildren(false);
    xmlText(xml);
}

void UILabelFTE::xmlText(const Xml& element)
{
    if (element.has("leading"))
        _leading = element.number("leading", _leading);
    if (element.isTrue("rightToLeft"))
        _rightToLeft = true;

    // Only the character settings are reset. After a text with `fontSize` 30 and a bold
    // `fontWeight`, a plain text is back at size 16 but still bold.
    _characters = {};
    for (const XmlAttribute& attribute : element.attributes()) {
        // Names that neither method knows, including `leading` and `rightToLeft` handled above,
        // are passed over.
        if (!setFont(attribute.name, attribute.value))
            setCharacter(attribute.name, attribute.value);
    }
    _text = element.text();
    drawComponent();
}

bool UILabelFTE::setFont(std::string_view name, const std::string& value)
{
    if (name == "fontName")
        _font.name = value;
    else if (name == "fontWeight")
        _font.bold = toLower(value) == "bold";
    else if (name == "fontPosture")
        _font.italic = toLower(value) == "italic";
    else if (name == "fontLookup")
        _font.lookup = toLower(value) == EMBEDDED ? EMBEDDED : DEVICE;
    else
        return false;
    return true;
}

bool UILabelFTE::setCharacter(std::string_view name, const std::string& value)
{
    if (name == "fontSize")
        _characters.size = settingNumber(value);
    else if (name == "color")
        _characters.colour = Colour::parse(value);
    else if (name == "alpha")
        _characters.alpha = settingNumber(value);
    else if (name == "baselineShift")
        _characters.baselineShift = settingNumber(value);
    else
        return false;
    return true;
}

void UILabelFTE::fill(const Value& value)
{
    if (value.isElement()) {
        xmlText(value.element());
        return;
    }
    const std::string text = value.text();
    // A string that parses as an element is treated as markup, with its attributes applied; any
    // other is wrapped as a text node and shown literally.
    if (const Xml element = Xml::parse(text))
        xmlText(element);
    else
        xmlText(Xml::element("text").append(Xml::textNode(text)));
}

TextFormat UILabelFTE::format() const
{
    // The program's own faces are the condensed pair; weight chooses between them.
    const bool embedded = _font.lookup == EMBEDDED;
    // Bold stays off for an embedded face, since the bold face carries the weight itself.
    return {
        .face = embedded ? std::string(_font.bold ? EMBEDDED_BOLD : EMBEDDED_REGULAR) : _font.name,
        .size = _characters.size,
        .colour = _characters.colour,
        .bold = !embedded && _font.bold,
        .italic = _font.italic,
    };
}

void UILabelFTE::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    drawComponent();
}

void UILabelFTE::drawComponent()
{
    // Without this, each redraw would add its lines on top of the previous ones.
    clear();
    const double width = _attributes.widthH();
    const auto direction = _rightToLeft ? TextLine::Direction::RIGHT_TO_LEFT : TextLine::Direction::LEFT_TO_RIGHT;
    _lines = TextLine::breakLines(_text, format(), width, direction);

    double y = 0;
    for (int i = 0; i < countOf(_lines); ++i) {
        const auto& line = _lines[i];
        // The position is a baseline, so the first line sits at its ascent. The cut value carries
        // over: an ascent of 14.8 gives 14, and a next line of height 18.5 with leading 1.2 gives
        // 36.2, cut to 36.
        y = std::trunc(i == 0 ? line->ascent() : y + line->textHeight() * _leading);
        line->moveTo(_rightToLeft ? std::trunc(width - line->textWidth()) : 0, y);
        line->alpha(_characters.alpha);
        line->baselineShift(_characters.baselineShift);
        addChild(line);
    }
}

void UILabelFTE::clear()
{
    _lines.clear();
    removeChildren();
}

}  // namespace extendedZorness
