#pragma once

#include "base/Value.h"
#include "platform/display/DisplayObject.h"
#include "zorcomponents/Namespace.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zorcomponents {

/// The closed table of plain display classes that a layout may name by namespace and tag, as in
/// `<p:TextField xmlns:p="platform" text="Hello"/>`. A tag without a namespace may name a carried picture.
class ClassTable {
public:
    ClassTable() = delete;

    /// Assigns an attribute's text, or the `PictureClass` that the text names; false when it refuses that value.
    using Setter = std::function<bool(DisplayObject& object, const Value& value)>;

    struct Entry {
        std::function<Ref<DisplayObject>()> create;

        /// Beside those of every display object: position, size, scale, rotation, alpha, visibility and name.
        std::map<std::string, Setter> properties{};
    };

    /// The name is the namespace and the tag, joined by "::".
    static void define(std::string_view name, Entry entry);

    /// Adds an object of the class that the element names and assigns its attributes; empty when there is no such
    /// class.
    static Ref<DisplayObject> build(Sprite& parent, const Xml& xml);
};

}  // namespace zorcomponents
