/*
 * Parses text with pugixml, then copies the result into our own nodes by walking it recursively.
 * Strict checks run before, during and after that walk, and each failure goes through `refuse`,
 * which keeps the first one in `_problem`. A recorded problem makes `read` return null even when a
 * tree was built. `Xml::parse` at the end is the entry, and uses one reader for one document.
 */
#include "base/Markup.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "base/private/XmlNode.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace base {

/// Builds our tree from the parser's, and adds the rules of well-formedness that the parser lets pass.
class XmlReader {
public:
    // The reader keeps its own copy because pugixml's offsets are later looked up in exactly these
    // bytes.
    explicit XmlReader(std::string_view document) : _source(validUtf8(document)) {}

    /// Null when the document is refused.
    Xml read();

    const std::string& problem() const { return _problem; }

private:
    // Bounds the recursion of `readElement`. The root counts as 1, so 200 nested levels pass and
    // the next is refused.
    static constexpr int MAXIMUM_DEPTH = 200;

    // Entities are left to `decode`, which is strict about them.
    static constexpr unsigned OPTIONS =
        pugi::parse_cdata | pugi::parse_eol | pugi::parse_wconv_attribute | pugi::parse_fragment | pugi::parse_doctype;

    Xml readElement(pugi::xml_node source, int depth);
    void readAttributes(pugi::xml_node source, Xml& element);
    std::string decode(std::string_view text, pugi::xml_node place);
    bool isSelfClosed(pugi::xml_node element) const;
    static std::string namespaceOf(pugi::xml_node element);
    Xml refuse(std::string_view reason, std::ptrdiff_t offset);

    std::string _source;
    std::string _problem;
};

Xml XmlReader::read()
{
    // pugixml hands out names and values as zero-terminated strings, so a zero byte within one
    // would cut it short.
    if (const std::size_t zero = _source.find('\0'); zero != std::string::npos)
        return refuse("A zero byte", static_cast<std::ptrdiff_t>(zero));

    pugi::xml_document document;
    if (const auto result = document.load_buffer(_source.data(), _source.size(), OPTIONS, pugi::encoding_utf8); !result)
        return refuse(result.description(), result.offset);

    const pugi::xml_node root = document.first_child();
    if (root.type() == pugi::node_doctype)
        return refuse("A document type declaration", root.offset_debug());
    if (root.type() != pugi::node_element)
        return refuse("No root element", root.offset_debug());
    if (root.next_sibling())
        return refuse("Content after the root element", root.next_sibling().offset_debug());

    const Xml element = readElement(root, 1);
    return _problem.empty() ? element : Xml();
}

Xml XmlReader::readElement(pugi::xml_node source, int depth)
{
    if (depth > MAXIMUM_DEPTH)
        return refuse("Elements nested too deeply", source.offset_debug());

    Xml element = Xml::element(source.name());
    element._node->namespaceUri = namespaceOf(source);
    element._node->selfClosed = isSelfClosed(source);
    readAttributes(source, element);

    for (const pugi::xml_node each : source.children()) {
        // CDATA is taken as it stands, so an "&" in it is plain text; other text has to pass
        // `decode`. The options drop comments and processing instructions, so no other kind
        // arrives here.
        const Xml child = each.type() == pugi::node_element ? readElement(each, depth + 1)
                          : each.type() == pugi::node_cdata ? Xml::textNode(each.value())
                                                            : Xml::textNode(decode(each.value(), each));
        // A refused child is null, so this test has to come before its node is used.
        if (!_problem.empty())
            return {};
        child._node->parent = element._node;
        element._node->children.push_back(child);
    }
    return element;
}

void XmlReader::readAttributes(pugi::xml_node source, Xml& element)
{
    std::set<std::string_view> names;
    for (const pugi::xml_attribute attribute : source.attributes()) {
        // The loop goes on after a repeated name, but the recorded problem already dooms the
        // document. The views in `names` stay valid as long as the parser's document does.
        if (!names.insert(attribute.name()).second)
            refuse(fmt::format("A second attribute \"{}\"", attribute.name()), source.offset_debug());
        element._node->attributes.push_back({attribute.name(), decode(attribute.value(), source)});
    }
}

std::string XmlReader::decode(std::string_view text, pugi::xml_node place)
{
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        if (!leadingEntity(text.substr(at))) {
            // The search starts at the node and takes the "&" with the character after it, so an
            // earlier "&lt;" is not mistaken for a failing "& ". The parser may have turned a line
            // break in an attribute into a space; when the pair is then not found, the end of the
            // source is reported.
            const std::size_t inSource =
                _source.find(text.substr(at, 2), static_cast<std::size_t>(place.offset_debug()));
            refuse("An \"&\" that starts no entity", static_cast<std::ptrdiff_t>(std::min(inSource, _source.size())));
            return "";
        }
    }
    return decodeEntities(text);
}

bool XmlReader::isSelfClosed(pugi::xml_node element) const
{
    // The parsed tree does not tell the two forms of an empty element apart, so the start tag is
    // scanned in the source. A ">" inside a quoted value, as in b="1>2", does not end the tag.
    char quote = 0;
    for (auto at = static_cast<std::size_t>(element.offset_debug()); at < _source.size(); ++at) {
        const char character = _source[at];
        if (quote)
            quote = character == quote ? '\0' : quote;
        else if (character == '"' || character == '\'')
            quote = character;
        else if (character == '>')
            return _source[at - 1] == '/';
    }
    return true;
}

std::string XmlReader::namespaceOf(pugi::xml_node element)
{
    const std::string tag = element.name();
    const std::size_t colon = tag.find(':');
    const std::string declaration = colon == std::string::npos ? "xmlns" : "xmlns:" + tag.substr(0, colon);
    // The nearest declaration wins, beginning with the element itself: "x:row" looks for
    // "xmlns:x", and "row" for "xmlns". An undeclared prefix gives "" and is not refused.
    for (; element; element = element.parent()) {
        if (const pugi::xml_attribute uri = element.attribute(declaration.c_str()))
            return decodeEntities(uri.value());
    }
    return "";
}

Xml XmlReader::refuse(std::string_view reason, std::ptrdiff_t offset)
{
    if (_problem.empty()) {
        const std::string_view before = std::string_view(_source).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        _problem = fmt::format("{} at line {}, column {}", reason, std::ranges::count(before, '\n') + 1,
                               lengthOf(before.substr(before.rfind('\n') + 1)) + 1);
    }
    return {};
}

Xml Xml::parse(std::string_view document, std::string* problem)
{
    XmlReader reader(document);
    Xml root = reader.read();
    // Written on success too, as "", so an old message does not survive in the caller's string.
    if (problem)
        *problem = reader.problem();
    return root;
}

}  // namespace base
