/*
 * Reduces a value to text, parsing it only when it starts like markup.
 */
#include "zorcomponents/core/IFieldUI.h"

#include "base/Text.h"

namespace zorcomponents {

std::string fieldText(const Value& value)
{
    std::string text = value.text();
    if (!trimmed(text).starts_with('<'))
        return text;
    const Xml element = Xml::parse(text);
    // When parsing yields no element, the untrimmed text is returned.
    return element ? element.content() : text;
}

}  // namespace zorcomponents
