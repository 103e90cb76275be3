/*
 * Keeps an object's place, size and effects, and reports their changes up the tree. Setters drop
 * changes without effect and end in `placeChanged` when only the place in the parent differs,
 * `shapeChanged` when the local bounds do, or `lookChanged` when just the appearance does. Reports
 * mark the parent's child index and climb until they meet an object that has already reported; a
 * look report that reaches the stage asks the host for a repaint. Bounds are measured only when
 * asked for, and the rarer effects live in `Extras`, made on first need.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/display/private/DamageTracker.h"
#include "platform/display/private/Drawing.h"
#include "platform/display/private/Extras.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/HitTest.h"
#include "platform/display/private/Limits.h"
#include "platform/hosts/Host.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr double FULL_TURN = 360;
constexpr double QUARTER_TURN = 90;

/// The cosine and the sine, exact at quarter turns so that such objects stay on the pixel grid.
Point direction(double degrees)
{
    // In floating point the cosine of 90 degrees is a tiny number and not 0. Rounding makes the
    // direction exactly (0, 1).
    const Point unit{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    return std::fmod(degrees, QUARTER_TURN) == 0 ? Point{std::round(unit.x), std::round(unit.y)} : unit;
}

/// The scale along one axis at which an object measures `wanted`, where it measures `perUnit` for each unit of that
/// scale and `fixed` on top; its sign is kept.
double scaleFor(double wanted, double perUnit, double fixed, double scale)
{
    // With `wanted` 100, `fixed` 20 and `perUnit` 40 the scale is 2, or -2 for a mirrored object.
    // If nothing grows with this scale it stays as it was, and a size below `fixed` gives 0.
    return perUnit > 0 ? std::copysign(std::max(0.0, wanted - fixed) / perUnit, scale) : scale;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // The mask points back to this object, so that link is cut before the object goes.
    if (_extras && _extras->mask)
        mask(nullptr);
}

Ref<Sprite> DisplayObject::parent() const
{
    return Ref(_parent);
}

Ref<Stage> DisplayObject::stage() const
{
    // The result is empty while the topmost ancestor is not a stage, that is, while the object is
    // off the display list.
    const DisplayObject& top = root();
    return Ref(top._isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(&top)) : nullptr);
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(this);
}

void DisplayObject::x(double value)
{
    moveTo(value, _y);
}

void DisplayObject::y(double value)
{
    moveTo(_x, value);
}

void DisplayObject::moveTo(double x, double y)
{
    if (sane(x) == _x && sane(y) == _y)
        return;
    // Whether moving is all that has happened since the last update.
    const auto from = _whollyChanged ? _movedFrom : Point{_x, _y};
    _x = sane(x);
    _y = sane(y);
    placeChanged();
    // Set last, because `placeChanged` clears it through `lookChanged`. Several moves keep the
    // first position: from (0, 0) to (5, 0) to (9, 0) it stays (0, 0). After any other kind of
    // change it is empty and remains so.
    _movedFrom = from;
}

void DisplayObject::scaleX(double value)
{
    setPlacement(_scaleX, value);
}

void DisplayObject::scaleY(double value)
{
    setPlacement(_scaleY, value);
}

void DisplayObject::scaleTo(double both)
{
    scaleX(both);
    scaleY(both);
}

void DisplayObject::rotation(double degrees)
{
    // Brought into the range -180 to 180, so 270 is stored as -90, and setting 270 again counts as
    // no change.
    setPlacement(_rotation, std::remainder(sane(degrees), FULL_TURN));
}

Matrix DisplayObject::matrix() const
{
    if (_rotation == 0)
        return {_scaleX, 0, 0, _scaleY, _x, _y};
    const Point unit = direction(_rotation);
    // A point is scaled first, then turned, then moved: at 90 degrees with `scaleX` 2, one unit
    // along x becomes (0, 2).
    return {_scaleX * unit.x, _scaleX * unit.y, -_scaleY * unit.y, _scaleY * unit.x, _x, _y};
}

void DisplayObject::matrix(const Matrix& value)
{
    // Splits the matrix into position, rotation and two scales, the only parts an object stores.
    // An upright matrix keeps the signs of both scales. In any other, a mirroring, seen by the
    // negative determinant, goes to `scaleY` and `scaleX` is never negative.
    const bool upright = value.b == 0 && value.c == 0;
    const bool mirrored = value.a * value.d < value.b * value.c;
    moveTo(value.tx, value.ty);
    rotation(upright ? 0 : toDegrees(std::atan2(value.b, value.a)));
    scaleX(upright ? value.a : std::hypot(value.a, value.b));
    scaleY(upright ? value.d : std::hypot(value.c, value.d) * (mirrored ? -1 : 1));
}

void DisplayObject::alpha(double value)
{
    if (std::exchange(_alpha, sane(value)) != sane(value))
        lookChanged();
}

void DisplayObject::visible(bool value)
{
    if (value == _visible)
        return;
    // Hidden objects report nothing, so the change is reported while the object counts as visible.
    _visible = true;
    lookChanged();
    _visible = value;
}

bool DisplayObject::isShown() const
{
    // Every ancestor must be visible too, and the topmost one must be the stage.
    return _visible && (_parent ? _parent->isShown() : _isStage);
}

double DisplayObject::width() const
{
    // Without rotation or extras the size is just the scaled local one, so the mapping into the
    // parent can be spared.
    if (_rotation == 0 && !_extras)
        return localBounds().width() * std::abs(_scaleX);
    return boundsInParent().width();
}

void DisplayObject::width(double value)
{
    // Written so that a value that is not a number is refused along with negative ones.
    if (!(value >= 0))
        return;
    // A turned object's width is made up of parts of both its sides. The scale of the side lying
    // nearer to the horizontal is adjusted, and the other side's part counts as fixed. At 90
    // degrees an object of 100 by 40 that is to be 80 wide gets a `scaleY` of 2.
    const Point unit = direction(_rotation);
    const double alongX = localBounds().width() * std::abs(unit.x);
    const double alongY = localBounds().height() * std::abs(unit.y);
    if (std::abs(unit.x) >= std::abs(unit.y))
        scaleX(scaleFor(value, alongX, alongY * std::abs(_scaleY), _scaleX));
    else
        scaleY(scaleFor(value, alongY, alongX * std::abs(_scaleX), _scaleY));
}

double DisplayObject::height() const
{
    if (_rotation == 0 && !_extras)
        return localBounds().height() * std::abs(_scaleY);
    return boundsInParent().height();
}

void DisplayObject::height(double value)
{
    if (!(value >= 0))
        return;
    // As for the width, with sine and cosine exchanged: at 90 degrees an object of 100 by 40 that
    // is to be 50 high gets a `scaleX` of 0.5.
    const Point unit = direction(_rotation);
    const double alongX = localBounds().width() * std::abs(unit.y);
    const double alongY = localBounds().height() * std::abs(unit.x);
    if (std::abs(unit.x) >= std::abs(unit.y))
        scaleY(scaleFor(value, alongY, alongX * std::abs(_scaleX), _scaleY));
    else
        scaleX(scaleFor(value, alongX, alongY * std::abs(_scaleY), _scaleX));
}

Rect DisplayObject::getBounds(const DisplayObject* frame) const
{
    // An object without bounds is measured as a point at its origin, so the result still tells
    // where it is, with no size.
    const Box local = localBounds().exists() ? localBounds() : Box::at({});
    return mapBox(Frames::between(this, frame), local).rect().value_or(Rect());
}

Point DisplayObject::localToGlobal(Point point) const
{
    return mapPoint(Frames::between(this, nullptr), point);
}

Point DisplayObject::globalToLocal(Point point) const
{
    return mapPoint(Frames::between(nullptr, this), point);
}

double DisplayObject::mouseX() const
{
    return globalToLocal(Stage::pointer()).x;
}

double DisplayObject::mouseY() const
{
    return globalToLocal(Stage::pointer()).y;
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool byShape) const
{
    // By shape, the point is brought into the object's own coordinates. Otherwise the upright
    // bounding box on the stage decides, which for a turned object includes its empty corners.
    return byShape ? HitTest::touches(*this, globalToLocal(stagePoint)) : getBounds(nullptr).contains(stagePoint);
}

Ref<DisplayObject> DisplayObject::mask() const
{
    return _extras ? _extras->mask : nullptr;
}

void DisplayObject::mask(DisplayObject* value)
{
    if (value == mask().get() || value == this)
        return;
    // Held because the former owner may have the last reference to the mask, which it gives up in
    // the next step. A mask serves one owner at a time.
    const Ref<DisplayObject> next(value);
    if (next && next->isMask())
        next->_extras->maskOwner->mask(nullptr);
    // The former mask loses its back pointer before it reports, so it no longer counts as a mask
    // by then.
    if (const auto former = std::exchange(extras().mask, next)) {
        former->_extras->maskOwner = nullptr;
        former->lookChanged();
    }
    if (next) {
        next->extras().maskOwner = this;
        next->lookChanged();
    }
    DamageTracker::watchMask(*this, next != nullptr);
    lookChanged();
}

std::optional<Rect> DisplayObject::scrollRect() const
{
    return _extras ? _extras->scrollRect : std::nullopt;
}

void DisplayObject::scrollRect(std::optional<Rect> value)
{
    // Cleaned before the comparison, so that two inputs with the same cleaned value count as
    // equal. Negative sizes become 0.
    if (value)
        value = {sane(value->x), sane(value->y), std::max(0.0, sane(value->width)), std::max(0.0, sane(value->height))};
    if (value == scrollRect())
        return;
    extras().scrollRect = value;
    // The scroll rectangle takes the place of the measured bounds in `localBounds`, so the cached
    // ones must be dropped.
    shapeChanged();
}

ColourTransform DisplayObject::colourTransform() const
{
    return _extras ? _extras->colourTransform : ColourTransform();
}

void DisplayObject::colourTransform(const ColourTransform& value)
{
    // Without extras the getter returns the default, so setting the default on a plain object
    // allocates nothing.
    if (value == colourTransform())
        return;
    extras().colourTransform = value;
    lookChanged();
}

BlendMode DisplayObject::blendMode() const
{
    return _extras ? _extras->blendMode : BlendMode::NORMAL;
}

void DisplayObject::blendMode(BlendMode value)
{
    if (value == blendMode())
        return;
    extras().blendMode = value;
    lookChanged();
}

std::vector<Filter> DisplayObject::filters() const
{
    return _extras ? _extras->filters : std::vector<Filter>();
}

void DisplayObject::filters(std::vector<Filter> value)
{
    // Lists are not compared: only setting none where there is none is skipped, and an equal list
    // is reported again.
    if (value.empty() && filters().empty())
        return;
    extras().filters = std::move(value);
    lookChanged();
}

std::optional<Tilt> DisplayObject::tilt() const
{
    return _extras ? _extras->tilt : std::nullopt;
}

void DisplayObject::tilt(std::optional<Tilt> value)
{
    if (!value && !tilt())
        return;
    if (value) {
        const Point centre = value->vanishingPoint;
        value = {sane(value->degrees), sane(value->pivotY), sane(value->depth), {sane(centre.x), sane(centre.y)}};
    }
    extras().tilt = value;
    // Local bounds do not depend on the tilt, so only the place in the parent is reported.
    placeChanged();
}

EventDispatcher* DisplayObject::eventParent() const
{
    return Ref(_parent);
}

std::optional<Rect> DisplayObject::ownBounds() const
{
    return drawing() ? drawing()->bounds().rect() : std::nullopt;
}

std::vector<Box> DisplayObject::opaqueBoxes() const
{
    constexpr std::size_t MOST_OPAQUE_BOXES = 4;
    return drawing() ? drawing()->opaqueBoxes(MOST_OPAQUE_BOXES) : std::vector<Box>();
}

std::optional<Rect> DisplayObject::ownInkBounds() const
{
    // Without a drawing this calls the virtual `ownBounds`, so a class that overrides only that
    // one is covered as well.
    return drawing() ? drawing()->inkBounds().rect() : ownBounds();
}

bool DisplayObject::hitsOwnShape(Point local) const
{
    if (drawing())
        return drawing()->hits(local);
    // Without a drawing, the whole rectangle of `ownBounds` counts as the shape.
    const auto bounds = ownBounds();
    return bounds && bounds->contains(local);
}

void DisplayObject::paintOwn(Canvas& canvas) const
{
    if (drawing())
        drawing()->paint(canvas);
}

void DisplayObject::shapeChanged()
{
    boundsChanged();
    lookChanged();
}

void DisplayObject::redrawing(const std::function<std::unique_ptr<Drawing>()>& shown)
{
    // Keeps the drawing as it was before the first change. `shown` is called only for that change;
    // later ones pass on what is stored, which is empty if something else changed first. It has to
    // be taken out before `shapeChanged`, which resets the member, and put back afterwards.
    auto kept = _whollyChanged ? std::move(_shownDrawing) : shown();
    shapeChanged();
    _shownDrawing = std::move(kept);
}

void DisplayObject::lookChanged()
{
    // Records a change of unknown extent, which voids the narrower records of a mere move or
    // redrawing. `moveTo` and `redrawing` restore their own after this has run.
    _whollyChanged = true;
    _movedFrom.reset();
    _shownDrawing.reset();
    reportLook();
}

DisplayObject::Extras& DisplayObject::extras()
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

bool DisplayObject::isMask() const
{
    return _extras && _extras->maskOwner;
}

const DisplayObject& DisplayObject::root() const
{
    return _parent ? _parent->root() : *this;
}

const Box& DisplayObject::localBounds() const
{
    if (_localBoundsValid)
        return _localBounds;
    // A scroll rectangle alone sets the bounds, however far the content reaches. Otherwise the
    // object's own bounds and those of its children are joined, and the result may be absent.
    Box bounds = Box::of(scrollRect());
    if (!bounds.exists()) {
        bounds = Box::of(ownBounds());
        if (const Sprite* container = asContainer())
            bounds.add(container->childBounds().total());
    }
    _localBounds = bounds;
    // Holds until `boundsChanged`, which must therefore follow whatever alters the own bounds, the
    // children or the scroll rectangle.
    _localBoundsValid = true;
    return _localBounds;
}

Box DisplayObject::boundsInParent() const
{
    return Frames::toParent(*this, localBounds());
}

void DisplayObject::setPlacement(double& field, double value)
{
    if (std::exchange(field, sane(value)) != sane(value))
        placeChanged();
}

void DisplayObject::placeChanged()
{
    // The cached local bounds stay valid here: what changes is the room taken in the parent.
    reportBounds();
    lookChanged();
}

void DisplayObject::boundsChanged()
{
    // Dropped before reporting, because the report may stop early while the cache must go in any
    // case.
    _localBoundsValid = false;
    reportBounds();
}

void DisplayObject::reportBounds()
{
    // The owner's picture depends on its mask, so it is told each time, even if the parent has
    // already heard.
    if (isMask())
        _extras->maskOwner->lookChanged();
    // The flag lets the parent hear once of many changes. An object without a parent leaves it
    // unset, as the test ends before the exchange.
    if (!_parent || std::exchange(_boundsReported, true))
        return;
    _parent->_childIndex->bounds.changed(_index);
    // The parent's bounds include this object's, so its cache is dropped too and the report climbs
    // on.
    _parent->boundsChanged();
}

void DisplayObject::reportLook()
{
    // A hidden object returns before the flag is touched, so its next report after being shown is
    // not swallowed.
    if (!_visible || std::exchange(_lookReported, true))
        return;
    if (_parent) {
        _parent->_childIndex->reach.changed(_index);
        _parent->reportLook();
    } else if (_isStage && Host::exists()) {
        // Reached only by the stage itself, and only while there is a host to repaint it.
        Host::current().repaintNeeded();
    }
}

}  // namespace platform
