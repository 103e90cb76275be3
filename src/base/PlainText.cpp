/*
 * Reduces a label to its words: what counts as markup is parsed into a tree, and textWithin joins
 * the text nodes depth first, which keeps them in document order.
 */
#include "base/PlainText.h"

#include "base/Markup.h"
#include "base/Xml.h"

namespace base {

namespace {

std::string textWithin(const Xml& node)
{
    if (node.isText())
        return node.text();
    std::string text;
    for (const Xml& child : node.children())
        text += textWithin(child);
    return text;
}

}  // namespace

std::string withoutMarkup(std::string_view text)
{
    const Xml content = Xml::parseContent(text);
    return content ? textWithin(content) : std::string(text);
}

std::string plainText(std::string_view label)
{
    return isMarkup(label) ? withoutMarkup(label) : std::string(label);
}

}  // namespace base
