#pragma once

#include "platform/display/Sprite.h"
#include "zorcomponents/core/IComponentUI.h"

namespace zorcomponents {

/// The display base of components.
class ZorSprite : public Sprite, public virtual IComponentUI {
public:
    /// Adds itself to the screen when there is one.
    void construct(Sprite* screen = nullptr, const Attributes& attributes = {});

    void clickable(bool value) override { _clickable = value; }
    bool clickable() const override { return _clickable; }

    void includeInLayout(bool value) override { _includeInLayout = value; }
    bool includeInLayout() const override { return _includeInLayout; }

    /// A scroller has turned the press that it passed on into a drag; press feedback is undone here.
    virtual void touchCancel() {}

    const Attributes& attributes() const override { return _attributes; }

    /// Only stores the attributes.
    void layout(const Attributes& attributes) override { _attributes = attributes; }

    /// The size by which layout places the component.
    virtual double theWidth() const { return width(); }
    virtual double theHeight() const { return height(); }

    /// The visibility, for components that do more than show or hide.
    virtual void isVisible(bool value) { visible(value); }
    virtual bool isVisible() const { return visible(); }

    /// Whether the vertical alignment of a cell leaves the component where it is, as it does a list.
    virtual bool keepsOwnY() const { return false; }

    void destructor() override {}

protected:
    bool _clickable = true;
    bool _includeInLayout = true;
    Attributes _attributes;
};

/// `theWidth` and `theHeight` of a `ZorSprite`, and the displayed size of anything else.
double layoutWidth(const DisplayObject* item);
double layoutHeight(const DisplayObject* item);

/// Through `isVisible` for a `ZorSprite`.
void showComponent(DisplayObject* item, bool visible);

/// Calls the object's `destructor` when it has one.
void destroyComponent(DisplayObject* item);

/// Destroys and removes the children, last first.
void destroyChildren(Sprite& parent);

}  // namespace zorcomponents
