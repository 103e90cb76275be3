/*
 * Holds the text and size rules for wrapped labels; `UILabelScore` applies the height while it is
 * constructed and the width when it is drawn.
 */
#include "korbalt/LabelRules.h"

#include "base/Markup.h"

namespace korbalt {

bool showText(UILabel& label, std::string_view text)
{
    const bool markup = isMarkup(text);
    if (markup)
        label.htmlText(text);
    else
        label.text(text.empty() ? " " : text);
    return markup;
}

void applyHeight(UILabel& label, const Xml& xml)
{
    if (xml.has("height"))
        label.fixheight(numberAttribute(xml, "height", -1));
    if (isSwitchedOn(xml, "autosize"))
        label.autoSize(TextField::AutoSize::LEFT);
}

void applyWidth(UILabel& label, const Xml& xml, const Attributes& attributes)
{
    // An explicit `height` fixes the width too, even when the cell doesn't fill horizontally.
    if (!attributes.fillH() && !xml.has("height"))
        return;
    label.fixwidth(attributes.widthH());
    label.defaultTextFormat({.align = attributes.textAlign()});
}

}  // namespace korbalt
