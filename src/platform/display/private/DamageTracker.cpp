#include "platform/display/private/DamageTracker.h"

#include "platform/display/private/Drawing.h"
#include "platform/display/private/Extras.h"
#include "platform/display/private/Filters.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/PixelGrid.h"
#include "platform/display/private/Renderer.h"

#include <unordered_set>

namespace platform {

namespace {

/// Beyond this many rectangles, walking the display list for each costs more than painting what lies between them.
constexpr std::size_t MOST_RECTANGLES = 8;

/// The same beside pixels that are moved, as the rectangles then are mostly thin strips.
constexpr std::size_t MOST_RECTANGLES_BESIDE_MOVE = 16;

/// A drawing of no more figures than this that changes is damage figure by figure, so that two scroll bars do not
/// make the whole screen damage.
constexpr std::size_t MOST_FIGURES_APART = 4;

/// How many objects in front of one that moved are looked at for opaque paint that hides it.
constexpr int MOST_OCCLUDERS_LOOKED_AT = 256;

/// Thinner rectangles are anti-aliased rather than snapped, so their pixels need not be opaque.
constexpr int THINNEST_OPAQUE = 2;

/// How far from whole pixels a move may be. Snapping forgives far more, so the pixels come out the same.
constexpr double MOVE_TOLERANCE = 1e-9;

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

/// The region as a few rectangles that do not overlap: its own, or where there are too many, boxes round them.
std::vector<QRect> fewRectanglesOf(const QRegion& region, std::size_t most)
{
    std::vector<QRect> rects;
    if (static_cast<std::size_t>(region.rectCount()) <= most)
        rects.assign(region.begin(), region.end());
    else
        std::ranges::for_each(region, [&](const QRect& rect) { merge(rects, rect); });
    return rects;
}

/// The pixels that lie wholly inside a box.
QRect pixelsInside(const Box& box)
{
    return box.exists() ? rectOfEdges(pixelIndex(std::ceil(box.left)), pixelIndex(std::ceil(box.top)),
                                      pixelIndex(std::floor(box.right)), pixelIndex(std::floor(box.bottom)))
                        : QRect();
}

/// The pixels that an object may paint whose reach that is on the screen.
QRect pixelsReached(const Box& box)
{
    return pixelsAround(box.inflated(BLEED));
}

Matrix toScreen(const DisplayObject& object)
{
    const Sprite* parent = object.parent().get();
    return parent ? followedBy(Frames::placement(object), toScreen(*parent)) : Frames::placement(object);
}

}  // namespace

DamageTracker::Damage DamageTracker::collect(const Sprite& stage, const QRect& screen)
{
    noticeMovedMasks();
    DamageTracker tracker;
    tracker._screen = screen;
    tracker.update(stage, {{}, Box::everything()});
    tracker.finishMoves();
    const QPoint offset = tracker._moves.empty() ? QPoint() : tracker._moves.front().offset;
    const std::size_t most = tracker._moves.empty() ? MOST_RECTANGLES : MOST_RECTANGLES_BESIDE_MOVE;
    return {fewRectanglesOf(tracker._damage, most), std::move(tracker._moved), offset};
}

void DamageTracker::prepare(const DisplayObject& object)
{
    noticeMovedMasks();
    // What is cleared here is lost to the stage's next update, which therefore repaints the whole object.
    object._whollyChanged = object._whollyChanged || object._lookReported;
    if (object._lookReported) {
        object._movedFrom.reset();
        object._shownDrawing.reset();
    }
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
    const bool wholly = (object._whollyChanged && !redrawnAlike(object)) || spreadsChanges;
    // Pixels move by one offset a frame: the first object that moved sets it.
    auto offset = wholly ? movedBy(object, outer) : std::nullopt;
    if (offset && !_moves.empty() && *offset != _moves.front().offset)
        offset.reset();
    const Box before = std::exchange(object._reach, {});
    if (object._visible && object._alpha > 0 && !object.isMask())
        object._reach = Frames::toParent(object, updateContent(object, wholly ? View() : inside(object, outer)));
    object._lookReported = object._whollyChanged = false;
    object._movedFrom.reset();
    const auto shown = std::move(object._shownDrawing);
    if (offset) {
        _moves.push_back({&object, outer, before, *offset});
    } else if (wholly) {
        for (const Box& part : partsOf(object, shown.get(), before))
            add(part, outer);
        for (const Box& part : partsOf(object, object.drawing(), object._reach))
            add(part, outer);
    }
}

std::vector<Box> DamageTracker::partsOf(const DisplayObject& object, const Drawing* drawing, const Box& reach)
{
    const Sprite* container = object.asContainer();
    auto boxes = drawing && reach.exists() && !object._extras && (!container || container->numChildren() == 0)
                     ? drawing->inkBoxes(MOST_FIGURES_APART)
                     : std::vector<Box>();
    for (Box& box : boxes)
        box = Frames::toParent(object, box);
    if (boxes.empty())
        boxes.push_back(reach);
    return boxes;
}

bool DamageTracker::redrawnAlike(const DisplayObject& object)
{
    if (!object._shownDrawing)
        return false;
    const Drawing* drawing = object.drawing();
    return drawing ? drawing->looksLike(*object._shownDrawing) : object._shownDrawing->empty();
}

std::optional<QPoint> DamageTracker::movedBy(const DisplayObject& object, const View& outer)
{
    if (!object._movedFrom || object._extras || !outer.clip.exists() || !keepsAxes(outer.matrix))
        return {};
    if (const Sprite* container = object.asContainer(); container && container->_childIndex) {
        if (container->_childIndex->vacated.exists())
            return {};
        for (const auto& child : container->_children) {
            if (child->_lookReported)
                return {};
        }
    }
    const Point from = outer.matrix.map(*object._movedFrom);
    const Point to = outer.matrix.map({object._x, object._y});
    const Point shift{to.x - from.x, to.y - from.y};
    const Point whole{std::round(shift.x), std::round(shift.y)};
    if (!(std::abs(shift.x - whole.x) <= MOVE_TOLERANCE && std::abs(shift.y - whole.y) <= MOVE_TOLERANCE))
        return {};
    return QPoint(pixelIndex(whole.x), pixelIndex(whole.y));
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
    _damage += pixelsOf(box, view);
}

QRect DamageTracker::pixelsOf(const Box& box, const View& view) const
{
    if (!view.clip.exists())
        return {};
    return pixelsAround(box.mapped(view.matrix).inflated(BLEED).intersected(view.clip)) & _screen;
}

void DamageTracker::finishMoves()
{
    if (_moves.empty())
        return;
    const QPoint offset = _moves.front().offset;
    QRegion touched;
    std::vector<QRegion> zones;
    zones.reserve(_moves.size());
    for (const Move& move : _moves) {
        QRegion own;
        for (const Box& reach : {move.before, move.object->_reach})
            own += pixelsOf(reach, move.outer);
        touched += own;
        zones.push_back(own);
    }
    std::vector<QRegion> areas(_moves.size());
    std::vector<QRegion> hidden(_moves.size());
    for (std::size_t index = 0; index < _moves.size(); ++index) {
        // Where the move cannot be followed, neither can what hides it: an effect above may spread its changes.
        const auto area = movableArea(_moves[index], zones, hidden[index]);
        areas[index] = area.value_or(QRegion());
        if (!area)
            hidden[index] = {};
    }

    // Wherever a moved object, or what holds it, shows now or showed before, its pixels must be movable. Where they are
    // not, they are painted again, unless what lies in front of that object hides them as it did before.
    QRegion movable = touched;
    QRegion unmovable;
    for (std::size_t index = 0; index < _moves.size(); ++index) {
        const QRegion outside = (zones[index] - areas[index]) & touched;
        movable -= outside;
        unmovable += outside - hidden[index];
    }
    const QRegion spoilt = _damage + _damage.translated(offset);
    unmovable += movable & spoilt;
    movable -= spoilt;
    _damage += unmovable;
    if (movable.isEmpty())
        _moves.clear();
    else
        _moved = movable;
}

int DamageTracker::moveHeldBy(const DisplayObject& object) const
{
    for (std::size_t index = 0; index < _moves.size(); ++index) {
        for (const DisplayObject* held = _moves[index].object; held; held = held->parent().get()) {
            if (held == &object)
                return static_cast<int>(index);
        }
    }
    return -1;
}

std::optional<QRegion> DamageTracker::movableArea(const Move& move, std::vector<QRegion>& zones, QRegion& hidden) const
{
    // A pixel may be moved when it shows the object where it was, and all else there is the same as at its new place:
    // nothing that is not the object paints over or under either, or only a rectangle of one colour that covers both,
    // or another object that moved alike, where that one's pixels may be moved too.
    QRect clip = _screen;
    QRegion others;
    int budget = MOST_OCCLUDERS_LOOKED_AT;
    const DisplayObject* child = move.object;
    for (const Sprite* parent = child->parent().get(); parent; child = parent, parent = parent->parent().get()) {
        const Matrix matrix = toScreen(*parent);
        const auto fromScreen = matrix.inverted();
        if (!keepsAxes(matrix) || !fromScreen)
            return {};
        if (!clipsPlainly(*parent, matrix, clip))
            return {};
        if (const auto ink = Box::of(parent->ownInkBounds()); ink.exists()) {
            QRegion inked = pixelsReached(ink.mapped(matrix));
            if (const auto solid = parent->drawing() ? parent->drawing()->soleSolidRectangle() : std::nullopt)
                inked -= pixelsInside(solid->mapped(matrix));
            others += inked;
        }
        if (parent->_childIndex) {
            std::optional<QRect> shown;
            const Box near = toBox(QRectF(clip | clip.translated(-move.offset))).inflated(BLEED);
            parent->_childIndex->reach.search(near.mapped(*fromScreen), [&](int index) {
                const DisplayObject& sibling = *parent->_children[index];
                if (&sibling == child)
                    return;
                QRegion reached;
                for (const Box& part : partsOf(sibling, sibling.drawing(), sibling._reach))
                    reached += pixelsReached(part.mapped(matrix));
                if (const int held = moveHeldBy(sibling); held >= 0) {
                    zones[held] += reached + reached.translated(move.offset);
                    return;
                }
                others += reached;
                if (index > child->_index && !shown)
                    shown = shownArea(*parent).value_or(QRect());
                if (index > child->_index && !shown->isEmpty())
                    addOpaque(sibling, matrix, *shown, near, hidden, budget);
            });
        }
    }
    QRegion area = QRegion(clip) & QRegion(clip.translated(move.offset));
    return area - others - others.translated(move.offset);
}

bool DamageTracker::clipsPlainly(const DisplayObject& object, const Matrix& toScreen, QRect& clip)
{
    const auto& extras = object._extras;
    if (!extras)
        return true;
    if (extras->tilt || !extras->filters.empty() || extras->blendMode != BlendMode::NORMAL)
        return false;
    if (extras->scrollRect)
        clip &= pixelsInside(Box::of(extras->scrollRect).mapped(toScreen));
    if (extras->mask) {
        const auto rectangle = Renderer::maskRectangle(*extras->mask);
        const Matrix toMask = followedBy(extras->maskPlacement, toScreen);
        if (!rectangle || !keepsAxes(toMask))
            return false;
        clip &= pixelsInside(rectangle->mapped(toMask));
    }
    return true;
}

std::optional<QRect> DamageTracker::shownArea(const Sprite& container) const
{
    QRect clip = _screen;
    for (const DisplayObject* object = &container; object; object = object->parent().get()) {
        if (!(object->_alpha >= 1))
            return {};
        if (object->_extras && !clipsPlainly(*object, toScreen(*object), clip))
            return {};
    }
    return clip;
}

void DamageTracker::addOpaque(const DisplayObject& object, const Matrix& outer, QRect clip, const Box& near,
                              QRegion& opaque, int& budget)
{
    if (--budget < 0 || !object._visible || !(object._alpha >= 1) || object.isMask())
        return;
    const Matrix matrix = followedBy(Frames::placement(object), outer);
    if (!keepsAxes(matrix))
        return;
    if (!clipsPlainly(object, matrix, clip) || clip.isEmpty())
        return;
    for (const Box& box : object.opaqueBoxes()) {
        const QRect inside = pixelsInside(box.mapped(matrix));
        if (inside.width() >= THINNEST_OPAQUE && inside.height() >= THINNEST_OPAQUE)
            opaque += inside & clip;
    }
    const Sprite* container = object.asContainer();
    const auto fromScreen = matrix.inverted();
    if (!container || !container->_childIndex || !fromScreen)
        return;
    container->_childIndex->reach.search(near.mapped(*fromScreen), [&](int index) {
        addOpaque(*container->_children[index], matrix, clip, near, opaque, budget);
    });
}

}  // namespace platform
