#pragma once

#include "base/Xml.h"

namespace base {

struct Xml::Node {
    /// As written, with its prefix; "" for a text node.
    std::string tag;
    std::string localName;
    std::string namespaceUri;
    std::string text;

    /// With the namespace declarations, so that they are written back.
    std::vector<XmlAttribute> attributes;
    std::vector<Xml> children;
    std::weak_ptr<Node> parent;
    bool selfClosed = true;
};

}  // namespace base
