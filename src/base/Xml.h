#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// A handle on an element or a text node. Copies of a handle share the node; `copy` makes a new tree.
/// Reading is total: the null handle has no name, attributes, children or text.
class Xml {
public:
    /// The null handle.
    Xml() = default;

    /// The root element of a document, or null, with the reason, its line and its column in `problem`.
    /// Text that is only white space is dropped, as are comments. A DTD and undeclared entities are refused.
    static Xml parse(std::string_view document, std::string* problem = nullptr);

    /// Mixed content, as the children of an element named `wrapper`; null when it does not parse.
    static Xml parseContent(std::string_view content, std::string_view wrapper = "content");

    /// A layout that is written in the program; an `Error` when it is not well-formed.
    static Xml literal(std::string_view document);

    static Xml element(std::string_view name);
    static Xml textNode(std::string_view text);

    explicit operator bool() const { return _node != nullptr; }
    bool isElement() const;
    bool isText() const;

    /// The element's local name; "" for a text node.
    const std::string& name() const;
    std::string namespaceUri() const;

    bool has(std::string_view attribute) const;
    std::string attribute(std::string_view name, std::string_view fallback = "") const;

    /// The attribute by `toNumber`; the fallback only when it is absent.
    double number(std::string_view attribute, double fallback = 0) const;

    /// The whole number with which the attribute starts, 0 when there is none; the fallback only when it is absent.
    int integer(std::string_view attribute, int fallback = 0) const;

    /// Whether the attribute is exactly "true", or exactly "false". An absent one is neither.
    bool isTrue(std::string_view attribute) const;
    bool isFalse(std::string_view attribute) const;

    /// In document order, without namespace declarations.
    std::vector<XmlAttribute> attributes() const;

    /// Null for a root, and once no handle keeps the parent alive.
    Xml parent() const;

    /// Elements and text nodes.
    std::vector<Xml> children() const;
    std::vector<Xml> elements() const;
    std::vector<Xml> elements(std::string_view name) const;

    /// The first child element of that name, or null.
    Xml child(std::string_view name) const;
    Xml firstElement() const;
    bool hasElements() const;

    /// A text node's text, or an element's own text nodes joined.
    std::string text() const;

    /// The node written out, with no white space added and empty elements closed as they were.
    std::string markup() const;
    std::string innerMarkup() const;

    /// The markup of an element that holds elements, else the text.
    std::string content() const;

    Xml copy() const;

    Xml& set(std::string_view attribute, std::string_view value);
    Xml& unset(std::string_view attribute);
    Xml& rename(std::string_view name);

    /// Adds a deep copy of the node, so the tree that it came from is left as it was.
    Xml& append(const Xml& node);
    Xml& remove(const Xml& child);
    Xml& removeChildren();

    /// Whether both are handles on the same node.
    bool operator==(const Xml& other) const { return _node == other._node; }

private:
    struct Node;
    friend class XmlReader;

    explicit Xml(std::shared_ptr<Node> node) : _node(std::move(node)) {}

    const std::string* find(std::string_view attribute) const;
    Node& editable();

    std::shared_ptr<Node> _node;
};

}  // namespace base
