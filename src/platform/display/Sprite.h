#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/InteractiveObject.h"

#include <vector>

namespace platform {

class BoxTree;

/// The container of the display list. It owns its children, and its own drawing lies beneath them. Indices are
/// forgiving: one out of range reads as empty and is clamped when inserting.
class Sprite : public InteractiveObject {
public:
    Sprite();
    ~Sprite() override;

    Graphics& graphics() { return _graphics; }

    /// Takes the child from its former parent and puts it in front; its x and y are kept.
    void addChild(DisplayObject* child);
    void addChildAt(DisplayObject* child, int index);

    /// As `addChild` for each in turn, but a large former parent closes its gaps only once.
    void addChildren(const std::vector<Ref<DisplayObject>>& children);

    /// Makes a `T` and adds it in front.
    template <class T, class... Arguments>
    Ref<T> addNew(Arguments&&... arguments)
    {
        auto child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Does nothing for what is not a child. A removed child lives at least until the running listener has returned.
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }

    /// A snapshot from back to front, safe to walk while children come and go.
    std::vector<Ref<DisplayObject>> children() const { return _children; }
    Ref<DisplayObject> getChildAt(int index) const;
    Ref<DisplayObject> getChildByName(std::string_view name) const;

    /// -1 for what is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* one, DisplayObject* other);

    /// Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    /// Children's input. While it is off, this container is the target for all that is inside it.
    bool mouseChildren() const { return _mouseChildren; }
    void mouseChildren(bool value) { _mouseChildren = value; }

    /// Makes the origin follow the pointer, within a rectangle of the parent's frame. One object follows at a time.
    void followPointer(std::optional<Rect> within = {});
    void stopFollowingPointer();

private:
    friend class DamageTracker;
    friend class DisplayObject;
    friend class HitTest;
    friend class Renderer;

    struct ChildIndex;

    const Drawing* drawing() const override { return _graphics._drawing.get(); }
    const Sprite* asContainer() const override { return this; }

    void attach(const Ref<DisplayObject>& child, int index);
    void detach(int index);

    /// Ends the parenthood but leaves the child's place in the list for the caller to close.
    void disown(DisplayObject& child);
    void checkAddable(DisplayObject* child) const;
    void childrenShifted(int from);
    void checkFocus() const;
    const BoxTree& childBounds() const;

    Graphics _graphics{*this};
    std::vector<Ref<DisplayObject>> _children;
    std::unique_ptr<ChildIndex> _childIndex;
    bool _mouseChildren = true;
};

}  // namespace platform
