/*
 * Builds display objects from layout elements: the namespace and tag choose an entry with a
 * factory and setters, and each attribute is then written through the setter of its name. The
 * setters share one signature, whatever the class, and return false for a value they cannot use.
 * The table is shared, resettable state that `define` extends and `build` reads.
 */
#include "zorcomponents/engine/ClassTable.h"

#include "base/ClassWide.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace zorcomponents {

namespace {

using Properties = std::map<std::string, ClassTable::Setter>;

ClassTable::Setter numberSetter(void (DisplayObject::*write)(double))
{
    return [write](DisplayObject& object, const Value& value) {
        (object.*write)(value.number());
        return true;
    };
}

// The reference cast throws when the object is not a `Class`, so such a setter belongs only in
// entries whose factory makes one.
template <class Class>
ClassTable::Setter textSetter(void (Class::*write)(std::string_view))
{
    return [write](DisplayObject& object, const Value& value) {
        (dynamic_cast<Class&>(object).*write)(value.text());
        return true;
    };
}

bool setVisible(DisplayObject& object, const Value& value)
{
    // Only the exact text "false" hides; "False" or "0" shows.
    object.visible(value.text() != "false");
    return true;
}

// False when the value carries no picture class, which makes `assign` try again with a picture
// looked up by name.
bool setPixels(DisplayObject& object, const Value& value)
{
    const auto picture = value.object<PictureClass>();
    if (picture)
        dynamic_cast<Bitmap&>(object).bitmapData(picture->create()->bitmapData());
    return picture != nullptr;
}

template <class Class>
Ref<DisplayObject> create()
{
    return make<Class>();
}

struct State {
    const Properties common = {
        {"x", numberSetter(&DisplayObject::x)},
        {"y", numberSetter(&DisplayObject::y)},
        {"width", numberSetter(&DisplayObject::width)},
        {"height", numberSetter(&DisplayObject::height)},
        {"scaleX", numberSetter(&DisplayObject::scaleX)},
        {"scaleY", numberSetter(&DisplayObject::scaleY)},
        {"rotation", numberSetter(&DisplayObject::rotation)},
        {"alpha", numberSetter(&DisplayObject::alpha)},
        {"name", textSetter<DisplayObject>(&DisplayObject::name)},
        {"visible", setVisible},
    };

    std::map<std::string, ClassTable::Entry> classes = {
        {"platform::Sprite", {create<Sprite>}},
        {"platform::Shape", {create<Shape>}},
        {"platform::Bitmap", {create<Bitmap>, {{"bitmapData", setPixels}}}},
        {"platform::TextField",
         {create<TextField>,
          {{"text", textSetter<TextField>(&TextField::text)},
           {"htmlText", textSetter<TextField>(&TextField::htmlText)}}}},
    };
};

// Returns a copy, which `build` can extend without changing the table.
std::optional<ClassTable::Entry> entryFor(const Xml& xml)
{
    const auto& classes = resettable<State>().classes;
    const std::string space = xml.namespaceUri();
    if (const auto entry = classes.find(space + "::" + xml.name()); entry != classes.end())
        return entry->second;
    // The table has precedence over pictures, and a tag with a namespace never names one. The
    // entry has no setters of its own, so a picture takes just the common attributes.
    if (const auto picture = PictureClass::find(xml.name()); picture && space.empty())
        return ClassTable::Entry{[picture] { return picture->create(); }};
    return {};
}

void assign(DisplayObject& object, const Properties& properties, const XmlAttribute& attribute)
{
    const auto property = properties.find(attribute.name);
    if (property == properties.end())
        return;
    const auto& write = property->second;
    // The setter first gets the plain text. For a `bitmapData` of "logo" that fails, so the
    // picture class named "logo" is tried, and the message appears only when that fails too.
    if (!write(object, attribute.value) && !write(object, PictureClass::find(attribute.value)))
        trace("The attribute " + attribute.name + " cannot take the value \"" + attribute.value + "\"");
}

}  // namespace

void ClassTable::define(std::string_view name, Entry entry)
{
    // `emplace` keeps an existing entry, so the first definition of a name wins, and the built-in
    // classes cannot be replaced.
    resettable<State>().classes.emplace(name, std::move(entry));
}

Ref<DisplayObject> ClassTable::build(Sprite& parent, const Xml& xml)
{
    auto entry = entryFor(xml);
    if (!entry)
        return {};
    const Properties& common = resettable<State>().common;
    // `insert` skips names already there, so a class's own "width" setter would win over the
    // common one.
    entry->properties.insert(common.begin(), common.end());

    auto object = entry->create();
    // The object joins its parent before its attributes are written, in the order in which the
    // element gives them.
    parent.addChild(object);
    for (const auto& attribute : xml.attributes())
        assign(*object, entry->properties, attribute);
    return object;
}

}  // namespace zorcomponents
