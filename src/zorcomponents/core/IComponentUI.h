#pragma once

#include "zorcomponents/core/Attributes.h"

namespace zorcomponents {

// The interfaces are virtual bases, so a class may reach one by several ways: `ZorSprite` implements `IComponentUI`
// also for a subclass that adds `IContainerUI`.

/// What `UI::clear` tells before it removes it.
class IDestructible {
public:
    virtual ~IDestructible() = default;

    /// Stops listening and stops timers, here and in the object's parts. It frees nothing.
    virtual void destructor() = 0;
};

/// What a form, a page or a list asks of a child. A class of the tag table also has
/// `construct(Sprite* screen, const Xml&, const Attributes&)`, in which it adds itself to the screen.
class IComponentUI : public virtual IDestructible {
public:
    virtual void layout(const Attributes& attributes) = 0;

    /// A flag for scrollers and clickable groups; by itself it changes no input handling.
    virtual void clickable(bool value) = 0;
    virtual bool clickable() const = 0;

    /// A component that is not included takes no room in its form.
    virtual void includeInLayout(bool value) = 0;
    virtual bool includeInLayout() const = 0;

    virtual const Attributes& attributes() const = 0;
};

}  // namespace zorcomponents
