/*
 * Defines the factory signatures through which layouts make components, forms and models, and
 * templates that fill them in for a concrete class. Each template instance is an ordinary
 * function, so tables and class-wide settings can hold its address.
 */
#pragma once

#include "zorcomponents/core/Attributes.h"

#include <string>
#include <vector>

namespace zorcomponents {

class Model;
class UIForm;

using ComponentFactory = Ref<DisplayObject> (*)(Sprite* screen, const Xml& xml, const Attributes& attributes);
using FormFactory = Ref<UIForm> (*)(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row,
                                    bool inGroup);
using ModelFactory = Ref<Model> (*)(Sprite* parent, const Xml& xml, const Xml& sendXml);

// `Component` needs a constructor that takes these three arguments in this order.
template <class Component>
Ref<DisplayObject> factory(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    return make<Component>(screen, xml, attributes);
}

// The two flags come last and have no defaults here; `UI::createForm` supplies them.
template <class Form>
Ref<UIForm> formFactory(Sprite* screen, const Xml& xml, const Attributes& attributes, bool row, bool inGroup)
{
    return make<Form>(screen, xml, attributes, row, inGroup);
}

template <class DataModel>
Ref<Model> modelFactory(Sprite* parent, const Xml& xml, const Xml& sendXml)
{
    return make<DataModel>(parent, xml, sendXml);
}

/// A layout tag and the class that it builds: `{"list", factory<UIList>}`.
struct Tag {
    // Names need not be unique in a table: the lookup stops at the first match.
    std::string name;
    ComponentFactory create;
};

using TagTable = std::vector<Tag>;

/// The tags that every layout may use.
TagTable coreTags();

}  // namespace zorcomponents
