#include "platform/display/private/DamageTracker.h"

#include "platform/display/private/Extras.h"
#include "platform/display/private/Filters.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/PixelGrid.h"

#include <unordered_set>

namespace platform {

namespace {

/// Beyond this many rectangles, walking the display list for each costs more than painting what lies between them.
constexpr std::size_t MOST_RECTANGLES = 8;

struct MaskOwners {
    std::unordered_set<DisplayObject*> all;
};

long long areaOf(const QRect& rect)
{
    return 1LL * rect.width() * rect.height();
}

void merge(std::vector<QRect>& rects, QRect added)
{
    while (true) {
        auto partner = std::ranges::find_if(rects, [&](const QRect& rect) { return rect.intersects(added); });
        if (partner == rects.end() && rects.size() >= MOST_RECTANGLES)
            partner =
                std::ranges::min_element(rects, {}, [&](const QRect& r) { return areaOf(r | added) - areaOf(r); });
        if (partner == rects.end())
            break;
        added |= *partner;
        rects.erase(partner);
    }
    rects.push_back(added);
}

}  // namespace

std::vector<QRect> DamageTracker::collect(const Sprite& stage, const QRect& screen)
{
    noticeMovedMasks();
    DamageTracker tracker;
    tracker._screen = screen;
    tracker.update(stage, {{}, Box::everything()});
    return std::move(tracker._damage);
}

void DamageTracker::prepare(const DisplayObject& object)
{
    noticeMovedMasks();
    // What is cleared here is lost to the stage's next update, which therefore repaints the whole object.
    object._whollyChanged = object._whollyChanged || object._lookReported;
    reachOf(object);
}

Box DamageTracker::reachOf(const DisplayObject& object)
{
    return DamageTracker().updateContent(object, {});
}

void DamageTracker::watchMask(DisplayObject& owner, bool watched)
{
    if (watched)
        classWide<MaskOwners>().all.insert(&owner);
    else
        classWide<MaskOwners>().all.erase(&owner);
}

void DamageTracker::noticeMovedMasks()
{
    for (DisplayObject* owner : classWide<MaskOwners>().all) {
        const DisplayObject* holder = owner->_extras->mask->_parent;
        if (!holder || holder == owner || holder == owner->_parent)
            continue;
        if (Frames::maskPlacement(*owner) != owner->_extras->maskPlacement)
            owner->lookChanged();
    }
}

Box DamageTracker::maskBounds(const DisplayObject& owner)
{
    auto& extras = *owner._extras;
    extras.maskPlacement = Frames::maskPlacement(owner);
    return extras.mask->localBounds().mapped(extras.maskPlacement);
}

DamageTracker::View DamageTracker::inside(const DisplayObject& object, const View& outer)
{
    View view{followedBy(Frames::placement(object), outer.matrix), outer.clip};
    if (object._extras && object._extras->scrollRect)
        view.clip = view.clip.intersected(Box::of(object._extras->scrollRect).mapped(view.matrix).inflated(BLEED));
    if (object._extras && object._extras->mask)
        view.clip = view.clip.intersected(maskBounds(object).mapped(view.matrix).inflated(BLEED));
    return view;
}

void DamageTracker::update(const DisplayObject& object, const View& outer)
{
    if (!object._lookReported)
        return;
    const bool spreadsChanges = object._extras && (object._extras->tilt || !object._extras->filters.empty());
    const bool wholly = object._whollyChanged || spreadsChanges;
    const Box before = std::exchange(object._reach, {});
    if (object._visible && object._alpha > 0 && !object.isMask())
        object._reach = Frames::toParent(object, updateContent(object, wholly ? View() : inside(object, outer)));
    object._lookReported = object._whollyChanged = false;
    if (wholly) {
        add(before, outer);
        add(object._reach, outer);
    }
}

Box DamageTracker::updateContent(const DisplayObject& object, const View& view)
{
    Box reach = Box::of(object.ownInkBounds());
    if (const Sprite* container = object.asContainer(); container && container->_childIndex) {
        auto& children = *container->_childIndex;
        add(std::exchange(children.vacated, {}), view);
        children.reach.refresh(container->numChildren(), [&](int index) {
            const DisplayObject& child = *container->_children[index];
            child._index = index;
            update(child, view);
            return child._reach;
        });
        reach.add(children.reach.total());
    }
    if (!object._extras)
        return reach;
    const auto& extras = *object._extras;
    if (extras.scrollRect)
        reach = reach.intersected(Box::of(extras.scrollRect));
    reach = reach.inflated(spreadOf(extras.filters));
    return extras.mask ? reach.intersected(maskBounds(object)) : reach;
}

void DamageTracker::add(const Box& box, const View& view)
{
    if (!view.clip.exists())
        return;
    const QRect pixels = pixelsAround(box.mapped(view.matrix).inflated(BLEED).intersected(view.clip)) & _screen;
    if (!pixels.isEmpty())
        merge(_damage, pixels);
}

}  // namespace platform
