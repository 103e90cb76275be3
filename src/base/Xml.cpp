/*
 * Reads, edits and writes a tree whose nodes are shared by handles. A node owns its children
 * through their handles but refers to its parent weakly, so no cycle keeps a tree alive and
 * holding a child does not hold its parent. Reading methods test for the null handle and give an
 * empty result, while edits of a handle's own node go through `editable`, which throws on null. An
 * empty tag is what marks a node as text.
 */
#include "base/Xml.h"

#include "base/Error.h"
#include "base/Markup.h"
#include "base/Number.h"
#include "base/private/XmlNode.h"

#include <algorithm>

namespace base {

Xml Xml::parseContent(std::string_view content, std::string_view wrapper)
{
    // A document needs exactly one root, so the wrapper supplies it. Content that closes the
    // wrapper itself leaves something after the root and gives null.
    const std::string tag(wrapper);
    return parse("<" + tag + ">" + std::string(content) + "</" + tag + ">");
}

Xml Xml::literal(std::string_view document)
{
    std::string problem;
    Xml root = parse(document, &problem);
    if (!root)
        throw Error("The layout is not well-formed: " + problem);
    return root;
}

Xml Xml::element(std::string_view name)
{
    // The fresh node has `selfClosed` set, so it is written in the short form until something is
    // appended.
    return Xml(std::make_shared<Node>()).rename(name);
}

Xml Xml::textNode(std::string_view text)
{
    Xml node(std::make_shared<Node>());
    node._node->text = text;
    return node;
}

bool Xml::isElement() const
{
    return _node && !_node->tag.empty();
}

bool Xml::isText() const
{
    return _node && _node->tag.empty();
}

const std::string& Xml::name() const
{
    static const std::string none;
    return _node ? _node->localName : none;
}

std::string Xml::namespaceUri() const
{
    return _node ? _node->namespaceUri : "";
}

const std::string* Xml::find(std::string_view attribute) const
{
    if (!_node)
        return nullptr;
    // Names are compared as written, prefix included, and namespace declarations are found too.
    // The pointer leads into the node's own list, so it holds only until that list is edited.
    for (const XmlAttribute& each : _node->attributes) {
        if (each.name == attribute)
            return &each.value;
    }
    return nullptr;
}

bool Xml::has(std::string_view attribute) const
{
    return find(attribute) != nullptr;
}

std::string Xml::attribute(std::string_view name, std::string_view fallback) const
{
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

double Xml::number(std::string_view attribute, double fallback) const
{
    const std::string* value = find(attribute);
    return value ? toNumber(*value) : fallback;
}

int Xml::integer(std::string_view attribute, int fallback) const
{
    const std::string* value = find(attribute);
    return value ? toInt32(leadingInteger(*value)) : fallback;
}

bool Xml::isTrue(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    return value && *value == "true";
}

bool Xml::isFalse(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    return value && *value == "false";
}

std::vector<XmlAttribute> Xml::attributes() const
{
    std::vector<XmlAttribute> all = _node ? _node->attributes : std::vector<XmlAttribute>();
    std::erase_if(all,
                  [](const XmlAttribute& each) { return each.name == "xmlns" || each.name.starts_with("xmlns:"); });
    return all;
}

Xml Xml::parent() const
{
    return Xml(_node ? _node->parent.lock() : nullptr);
}

std::vector<Xml> Xml::children() const
{
    return _node ? _node->children : std::vector<Xml>();
}

std::vector<Xml> Xml::elements() const
{
    std::vector<Xml> all = children();
    std::erase_if(all, [](const Xml& child) { return child.isText(); });
    return all;
}

std::vector<Xml> Xml::elements(std::string_view name) const
{
    std::vector<Xml> all = elements();
    std::erase_if(all, [&](const Xml& child) { return child.name() != name; });
    return all;
}

Xml Xml::child(std::string_view name) const
{
    if (!_node)
        return {};
    // The match is on the local name, so "b" also finds "x:b". Text nodes have an empty local
    // name, so a name that is not empty passes them by.
    const auto found = std::ranges::find(_node->children, name, &Xml::name);
    return found != _node->children.end() ? *found : Xml();
}

Xml Xml::firstElement() const
{
    if (!_node)
        return {};
    const auto found = std::ranges::find_if(_node->children, &Xml::isElement);
    return found != _node->children.end() ? *found : Xml();
}

bool Xml::hasElements() const
{
    return firstElement().isElement();
}

std::string Xml::text() const
{
    if (!_node)
        return "";
    // Child elements have an empty `text` of their own, so only direct text nodes add to the
    // result: "x", an element holding "y", then "z" give "xz".
    std::string text = _node->text;
    for (const Xml& child : _node->children)
        text += child._node->text;
    return text;
}

std::string Xml::markup() const
{
    if (!isElement())
        return escapeMarkup(text());

    std::string start = "<" + _node->tag;
    for (const XmlAttribute& attribute : _node->attributes)
        start += " " + attribute.name + "=\"" + escapeAttribute(attribute.value) + "\"";
    // Both tests are needed: an element read with a separate end tag keeps it when empty, and one
    // read in the short form may have gained children since.
    if (_node->selfClosed && _node->children.empty())
        return start + "/>";
    return start + ">" + innerMarkup() + "</" + _node->tag + ">";
}

std::string Xml::innerMarkup() const
{
    std::string inner;
    for (const Xml& child : children())
        inner += child.markup();
    return inner;
}

std::string Xml::content() const
{
    return hasElements() ? markup() : text();
}

Xml Xml::copy() const
{
    if (!_node)
        return {};
    // This copies the list of children as handles on the source's nodes. Each must be replaced by
    // its own copy before its parent is set, or the source's children would be moved under the
    // twin.
    Xml twin(std::make_shared<Node>(*_node));
    twin._node->parent.reset();
    for (Xml& child : twin._node->children) {
        child = child.copy();
        child._node->parent = twin._node;
    }
    return twin;
}

Xml::Node& Xml::editable()
{
    if (!_node)
        throw Error("A null XML handle was edited");
    return *_node;
}

Xml& Xml::set(std::string_view attribute, std::string_view value)
{
    auto& attributes = editable().attributes;
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found != attributes.end())
        found->value = value;
    else
        attributes.push_back({std::string(attribute), std::string(value)});
    return *this;
}

Xml& Xml::unset(std::string_view attribute)
{
    std::erase_if(editable().attributes, [&](const XmlAttribute& each) { return each.name == attribute; });
    return *this;
}

Xml& Xml::rename(std::string_view name)
{
    Node& node = editable();
    node.tag = name;
    // Without a colon `find` gives `npos`, and adding 1 wraps to 0, so the whole tag is the local
    // name; "x:row" gives "row".
    node.localName = node.tag.substr(node.tag.find(':') + 1);
    return *this;
}

Xml& Xml::append(const Xml& node)
{
    // Copying before the insertion lets a node be appended to itself without making a cycle. A
    // null node adds nothing.
    if (const Xml child = node.copy()) {
        child._node->parent = _node;
        editable().children.push_back(child);
    }
    return *this;
}

Xml& Xml::remove(const Xml& child)
{
    if (child && child.parent() == *this) {
        // Only a direct child is taken out, and it lives on as a root while a handle holds it.
        // `erase` compares with a separate handle because it shifts the list's items as it goes.
        child._node->parent.reset();
        std::erase(editable().children, Xml(child));
    }
    return *this;
}

Xml& Xml::removeChildren()
{
    for (const Xml& child : editable().children)
        child._node->parent.reset();
    _node->children.clear();
    return *this;
}

}  // namespace base
