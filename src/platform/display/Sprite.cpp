/*
 * Keeps an ordered list of children and moves display objects between parents. Additions end in
 * attach, while removals go through disown, which records the area that the child leaves. Each
 * change of order marks the box trees in the child index as out of date, and childBounds measures
 * again when asked. Focus is checked once a move or removal is complete.
 */
#include "platform/display/Sprite.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/display/private/Extras.h"
#include "platform/hosts/Host.h"

#include <algorithm>

namespace platform {

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    // Every child loses its parent before the first report, so that no report leads back into the
    // sprite being destroyed.
    for (const auto& child : _children)
        child->_parent = nullptr;
    // A child that lives on as a mask now lies in another frame.
    for (const auto& child : _children)
        child->reportBounds();
}

void Sprite::addChild(DisplayObject* child)
{
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(DisplayObject* child, int index)
{
    // Holds the child through the move, since detaching may drop the last other reference.
    const Ref<DisplayObject> kept(child);
    checkAddable(kept);

    Sprite* former = child->_parent;
    // The child counts among the present children, so the last place is numChildren() - 1: of
    // three, an index of 3 means place 2.
    if (former == this && getChildIndex(child) == std::clamp(index, 0, numChildren() - 1))
        return;
    if (former)
        former->detach(former->getChildIndex(child));
    // Clamped again because detaching from this same sprite leaves one child fewer.
    attach(kept, std::clamp(index, 0, numChildren()));
    // Waits until the child is attached, so that a move within the stage does not lose the focus.
    if (former)
        former->checkFocus();
}

void Sprite::addChildren(const std::vector<Ref<DisplayObject>>& children)
{
    // All are checked before anything moves, so a bad child leaves every list as it was.
    for (const auto& child : children)
        checkAddable(child);

    // Former parents are held until the end and their lists compacted once each, not once per
    // child. A child listed twice has no parent the second time and is skipped here; addChild
    // later moves it to the end.
    std::vector<Ref<Sprite>> formerParents;
    for (const auto& child : children) {
        Sprite* former = child->_parent;
        if (!former)
            continue;
        if (std::ranges::find(formerParents, former, &Ref<Sprite>::get) == formerParents.end())
            formerParents.emplace_back(former);
        former->disown(*child);
    }
    for (const auto& former : formerParents) {
        std::erase_if(former->_children, [](const auto& child) { return !child->_parent; });
        former->childrenShifted(0);
    }

    for (const auto& child : children)
        addChild(child);
    for (const auto& former : formerParents)
        former->checkFocus();
}

void Sprite::checkAddable(DisplayObject* child) const
{
    if (!child)
        throw Error("There is no child to add");
    // contains also counts the object itself, so adding a sprite to itself throws too.
    if (const Sprite* container = child->asContainer(); container && container->contains(this))
        throw Error("An object cannot be put inside itself");
}

void Sprite::removeChild(DisplayObject* child)
{
    removeChildAt(getChildIndex(child));
}

void Sprite::removeChildAt(int index)
{
    const auto child = getChildAt(index);
    if (!child)
        return;
    retainWhileGuarded(child);
    detach(index);
    checkFocus();
}

void Sprite::removeChildren()
{
    // The copy keeps the children alive and its indices valid. Going from last to first means that
    // no remaining child shifts.
    const auto removed = _children;
    for (int index = numChildren() - 1; index >= 0; --index) {
        retainWhileGuarded(removed[index]);
        detach(index);
    }
    checkFocus();
}

Ref<DisplayObject> Sprite::getChildAt(int index) const
{
    return elementOr(_children, index);
}

Ref<DisplayObject> Sprite::getChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(_children, [name](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : *found;
}

int Sprite::getChildIndex(const DisplayObject* child) const
{
    if (!child || child->_parent != this)
        return -1;
    // The stored index may lag, so it is trusted only if the child is really there. Otherwise the
    // list is searched.
    if (hasIndex(_children, child->_index) && _children[child->_index].get() == child)
        return child->_index;
    return static_cast<int>(std::ranges::find(_children, child, &Ref<DisplayObject>::get) - _children.begin());
}

void Sprite::setChildIndex(DisplayObject* child, int index)
{
    if (child && child->_parent == this)
        addChildAt(child, index);
}

void Sprite::swapChildren(DisplayObject* one, DisplayObject* other)
{
    const int first = getChildIndex(one);
    const int second = getChildIndex(other);
    if (first < 0 || second < 0)
        return;
    std::swap(_children[first], _children[second]);
    childrenShifted(std::min(first, second));
    one->lookChanged();
    other->lookChanged();
}

bool Sprite::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

void Sprite::followPointer(std::optional<Rect> within)
{
    const auto stage = Host::current().stage();
    stage->_follower = {this, within};
    // Sends the last known pointer position again, so the new follower need not wait for a real
    // move.
    stage->pointerMoved(stage->_pointer);
}

void Sprite::stopFollowingPointer()
{
    const auto stage = Host::current().stage();
    // Another sprite that has since taken over the pointer keeps it.
    if (stage->_follower.object == this)
        stage->_follower = {};
}

void Sprite::attach(const Ref<DisplayObject>& child, int index)
{
    // Made with the first child and kept when children leave, so disown and childrenShifted use it
    // without a test.
    if (!_childIndex)
        _childIndex = std::make_unique<ChildIndex>();
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    child->_index = index;
    // The old reach is in the former parent's frame, and disown has already recorded it there. The
    // flags are cleared because the new parent has been told nothing yet.
    child->_reach = {};
    child->_boundsReported = child->_lookReported = false;
    childrenShifted(index);
    child->placeChanged();
}

void Sprite::disown(DisplayObject& child)
{
    // Leaves the child in the list; the caller must erase it and then call childrenShifted.
    _childIndex->vacated.add(child._reach);
    child._parent = nullptr;
    child.reportBounds();
}

void Sprite::detach(int index)
{
    // Comes before the erase, which may release the child.
    disown(*_children[index]);
    _children.erase(_children.begin() + index);
    childrenShifted(index);
}

void Sprite::childrenShifted(int from)
{
    _childIndex->bounds.shifted(from);
    _childIndex->reach.shifted(from);
    boundsChanged();
    reportLook();
}

void Sprite::checkFocus() const
{
    // Applies only while this sprite is on the stage; a focus that the stage still contains is
    // kept.
    if (const auto shown = stage(); shown && shown->_focus && !shown->contains(shown->_focus))
        shown->focus(nullptr);
}

const BoxTree& Sprite::childBounds() const
{
    // A sprite that never had a child returns a shared empty tree.
    if (!_childIndex)
        return classWide<BoxTree>();
    // Measuring a child also brings its stored index up to date and clears its flag, so that its
    // next change of bounds is reported again.
    _childIndex->bounds.refresh(numChildren(), [this](int index) {
        const DisplayObject& child = *_children[index];
        const Box bounds = child.boundsInParent();
        child._index = index;
        child._boundsReported = false;
        return bounds;
    });
    return _childIndex->bounds;
}

}  // namespace platform
