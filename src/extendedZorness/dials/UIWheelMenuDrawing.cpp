/*
 * Builds and draws the wheel: segments with their labels and pictures on the turning layer, the
 * hub and the notched rim on the fixed one above it. initialiseSegments sets the segment angle on
 * which the outlines, labels and pictures depend, then appends one sprite per segment, so clear
 * has to empty the old lists first, as redraw does. The skin is drawn on the turning layer itself,
 * behind its segments. The blur images are snapshots of that layer, smeared by turned copies, and
 * stay hidden until showBlur picks one.
 */
#include "extendedZorness/dials/UIWheelMenu.h"

#include "base/Number.h"
#include "widgets/shapes/Arcs.h"
#include "zorcomponents/core/Density.h"
#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

constexpr int BLUR_COPIES = 16;
constexpr double BLUR_ALPHA = 0.22;

/// The part of a quotient that is a rounding error, where the half of a segment is a whole number of curves.
constexpr double ROUNDING = 1e-9;

/// Each copy of a blur is turned this much further from its neighbour than that one was from its own.
constexpr double BLUR_ACCELERATION = 0.0005 * PI;

/// Both layers have their origin at the wheel's centre.
Circle around(double radius)
{
    return {{}, radius};
}

}  // namespace

void UIWheelMenu::redraw()
{
    clear();
    initialiseSegments();
    // clear has wiped the layer's own drawing, and the skin with it.
    drawBackgroundSkin();
}

void UIWheelMenu::clear()
{
    for (const auto& segment : _segments) {
        UI::clear(segment);
        segment->removeFromParent();
    }
    _segments.clear();
    _images.clear();
    _labels.clear();
    _segmentLayer->graphics().clear();
    _outerLayer->graphics().clear();
}

void UIWheelMenu::initialiseSegments()
{
    // An empty wheel counts as one segment here, which avoids a division by zero.
    _segmentAngle = 2 * PI / std::max(1, _nSegments);
    // Settled once per build, so that a later highlight draws a segment in the same way as its
    // neighbours.
    _outlinesOnly = _skinBitmapData != nullptr;
    // One empty slot for each segment, because placeImage looks up the former picture by segment.
    _images.resize(_nSegments);

    Graphics& outer = _outerLayer->graphics();
    outer.clear();
    outer.beginFill(_wheelColour);
    outer.drawCircle(0, 0, INNER_RADIUS);
    outer.endFill();

    for (int i = 0; i < _nSegments; ++i) {
        _segments.push_back(_segmentLayer->addNew<Sprite>());
        const Xml item = elementOr(_data, i);
        // An item without a label shows the name of its element.
        addLabel(i, item.attribute("label", item.name()));
        addItemImage(i, item);
        drawSegment(i);
        outer.beginFill(_shadowColour);
        // The shadow starts 3 further in than the rim drawn over it, so a strip of it stays
        // visible along the inner edge. drawSegment0 ends the fill, hence a new one for each
        // piece.
        drawSegment0(outer, i, _radius - SHADOW, _radius + _rim, i == 0);
        outer.beginFill(_outerColour);
        drawSegment0(outer, i, _radius, _radius + _rim, i == 0);
    }

    // Takes the presses where segments are not filled.
    graphics().beginFill(Colour::BLACK, 0);
    graphics().drawCircle(_segmentLayer->x(), _segmentLayer->y(), _radius);
    graphics().endFill();
}

void UIWheelMenu::drawSegment(int segment, bool highlighted)
{
    // _index may lie past the end after the items have changed, and an empty wheel has no segment
    // at all.
    if (!hasIndex(_segments, segment))
        return;
    Graphics& graphics = _segments[segment]->graphics();
    graphics.clear();
    graphics.lineStyle(1, _lineColour);
    if (!_outlinesOnly) {
        const Rgb plain = colourAttribute(elementOr(_data, segment), "colour", _wheelColour);
        graphics.beginFill(highlighted ? _highlightColour : plain);
    }
    drawSegment0(graphics, segment, INNER_RADIUS, _radius);
}

void UIWheelMenu::drawSegment0(Graphics& graphics, int segment, double inner, double outer, bool notch) const
{
    // With 3 segments a half is 60 degrees, more than one curve may span, so it becomes two curves
    // of 30.
    const double half = _segmentAngle / 2;
    const double middle = segment * _segmentAngle;

    // Each half in equal curves of at most an eighth of a turn, beyond which a curve no longer keeps to the circle.
    const double step = half / std::ceil(half / ARC_STEP - ROUNDING);

    penTo(graphics, around(inner).at(middle - half));
    lineTo(graphics, around(outer).at(middle - half));
    arcTo(graphics, around(outer), middle - half, middle + half, step);
    lineTo(graphics, around(inner).at(middle + half));

    // The inner edge is drawn backwards in two halves that meet in the middle, where the notch
    // belongs.
    auto toMiddle = arcCurves(around(inner), middle + half, middle, step);
    // The last curve stops short of the middle. The two lines below then lead to a tip 8 further
    // in and out again at the same angle on the other side, from where the second half goes on.
    if (notch)
        toMiddle.back().end = around(inner).at(middle + ARROW_ANGLE);
    for (const Curve& curve : toMiddle)
        curveTo(graphics, curve);
    if (notch) {
        lineTo(graphics, around(inner - ARROW_HEIGHT).at(middle));
        lineTo(graphics, around(inner).at(middle - ARROW_ANGLE));
    }
    arcTo(graphics, around(inner), middle, middle - half, step);
    graphics.endFill();
}

void UIWheelMenu::addLabel(int segment, std::string_view text)
{
    const auto lines = TextLine::breakLines(text, {.face = "Arial", .size = _textSize, .colour = _textColour});
    // Nothing is added to _labels then, so its positions need not match the segment numbers.
    if (lines.empty())
        return;
    const auto& line = lines.front();
    line->baselineShift(_textSize / 2);

    const double middle = segment * _segmentAngle;
    const double halfWidth = line->textWidth() / 2;
    Point origin;
    if (_radialText) {
        // The text runs outwards from the hub, but inwards on a wheel that faces left, so that it
        // is upright at the notch of a sideways wheel. It starts half its width before the
        // midpoint between hub and rim.
        const bool inwards = _orientation == Orientation::LEFT;
        origin = around((INNER_RADIUS + _radius) / 2 + (inwards ? halfWidth : -halfWidth)).at(middle);
        line->rotation(toDegrees(middle) + (inwards ? 90 : -90));
    } else {
        const double distance = (_labelPosition > 0 ? _labelPosition : 1) * _radius;
        // Centres the text on the straight line between the segment's two edges at that distance.
        // With radius 100 and 8 segments this is 100 * cos(22.5 degrees), about 92 from the
        // centre.
        const Point chordCentre = around(distance * std::cos(_segmentAngle / 2)).at(middle);
        origin = chordCentre - Point{std::cos(middle), std::sin(middle)} * halfWidth;
        line->rotation(toDegrees(middle));
    }
    line->moveTo(origin.x, origin.y);
    _segments[segment]->addChild(line);
    _labels.push_back(line);
}

void UIWheelMenu::addItemImage(int segment, const Xml& item)
{
    const std::string forDensity = densityPicture(item);
    // Set before setImage, which reads it. Once a density picture has turned snapping on, it stays
    // on for the pictures that follow.
    _pixelSnapping = _pixelSnapping || !forDensity.empty();
    if (const auto picture = PictureClass::find(forDensity.empty() ? item.attribute("image") : forDensity))
        setImage(segment, picture);
}

void UIWheelMenu::setImage(int segment, BitmapData* pixels)
{
    placeImage(segment, make<Bitmap>(pixels));
}

void UIWheelMenu::setImage(int segment, PictureClass* picture)
{
    // Without a picture an empty image takes the place, which removes the former one from view.
    const auto image = picture ? picture->create() : make<Bitmap>();
    if (_pixelSnapping) {
        // Undoes the scale of the interface, so that the picture is shown at its own pixel size.
        image->scaleTo(1 / UI::scale());
        image->pixelSnapping(Bitmap::PixelSnapping::ALWAYS);
    }
    placeImage(segment, image);
}

void UIWheelMenu::placeImage(int segment, Bitmap* image)
{
    if (!hasIndex(_segments, segment))
        return;
    // The former picture has to go first, or it would remain beneath the new one.
    _segments[segment]->removeChild(_images[segment]);
    _segments[segment]->addChild(image);
    _images[segment] = Ref(image);

    const double middle = segment * _segmentAngle;
    const Point half = _orientation == Orientation::LEFT ? Point{image->height(), image->width()} * 0.5
                                                         : Point{image->width(), image->height()} * -0.5;
    // The anchor is on the segment's middle line, and the picture is shifted from there by half
    // its size. Facing up, a 40 by 40 picture in segment 0 moves by -20 across and 0 down, so the
    // middle of its top edge is on the anchor.
    const Point anchor = around(_imagePosition * _radius).at(middle);
    image->moveTo(anchor.x + half.x * std::cos(middle), anchor.y + half.y * std::sin(middle));
    // At rest the layer is turned by the rim's angle less the segment's, so this makes the picture
    // upright at the notch.
    image->rotation(toDegrees(middle) - rimDegrees());
    image->smoothing(true);
}

void UIWheelMenu::skin(BitmapData* pixels)
{
    _skinBitmapData = Ref(pixels);
    drawBackgroundSkin();
}

void UIWheelMenu::skin(PictureClass* picture)
{
    skin(picture ? picture->create() : nullptr);
}

void UIWheelMenu::skin(const Bitmap* image)
{
    skin(image ? image->bitmapData() : nullptr);
}

void UIWheelMenu::drawBackgroundSkin()
{
    Graphics& graphics = _segmentLayer->graphics();
    graphics.clear();
    // Without a skin the cleared layer is all that is needed, which is also how a skin is taken
    // away.
    if (!_skinBitmapData)
        return;
    graphics.beginBitmapFill(_skinBitmapData);
    graphics.drawCircle(0, 0, _radius);
    graphics.endFill();
}

Ref<BitmapData> UIWheelMenu::motionBlur(bool forward) const
{
    auto blurred = make<BitmapData>(2 * _radius, 2 * _radius);
    blurred->draw(_segmentLayer, Matrix().translate(_radius, _radius));

    // The copies are drawn from a separate image; drawn from the result itself, each would smear
    // the ones before it again.
    const auto ghost = make<Bitmap>(blurred->copy());
    ghost->alpha(BLUR_ALPHA);
    ghost->smoothing(true);
    double angle = 0;
    for (int copy = 1; copy <= BLUR_COPIES; ++copy) {
        // The gaps widen from copy to copy: after 16 copies the sum is 136 * 0.0005 * PI, about 12
        // degrees.
        angle += (forward ? copy : -copy) * BLUR_ACCELERATION;
        // Moves the centre to the origin for the turn and back again, since a matrix rotates about
        // the origin.
        blurred->draw(ghost, Matrix().translate(-_radius, -_radius).rotate(angle).translate(_radius, _radius));
    }
    return blurred;
}

void UIWheelMenu::enableMotionBlur()
{
    // Images from an earlier call are taken off first, so that they neither pile up on the layer
    // nor get into the new snapshots.
    _segmentLayer->removeChild(_forwardBlur);
    _segmentLayer->removeChild(_backwardBlur);
    _forwardBlur = addBlur(true);
    _backwardBlur = addBlur(false);
}

Ref<Bitmap> UIWheelMenu::addBlur(bool forward)
{
    auto blur = _segmentLayer->addNew<Bitmap>(motionBlur(forward));
    // Puts the image's centre on the layer's origin, about which the wheel turns.
    blur->moveTo(-_radius, -_radius);
    blur->smoothing(true);
    blur->visible(false);
    return blur;
}

}  // namespace extendedZorness
