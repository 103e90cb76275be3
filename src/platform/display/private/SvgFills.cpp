#include "platform/display/private/SvgFills.h"

#include "platform/display/private/Raster.h"
#include "platform/display/private/Scanlines.h"
#include "platform/display/private/Shade.h"

#include <QPaintEngine>
#include <QPainterPathStroker>
#include <QSvgRenderer>

#include <array>
#include <optional>

namespace platform {

namespace {

/// How far from the true curve its lines may pass, in device pixels.
constexpr double CURVE_TOLERANCE = 0.25;

/// How many times a curve is halved at the most on the way to lines.
constexpr int MOST_HALVINGS = 9;

struct Scale {
    double factor = 1;

    /// Whether the transform keeps shapes, scaling alike across and down.
    bool similar = true;
};

/// How much a transform enlarges at the most, as Qt's raster engine reckons it for its curves and lines.
Scale scaleOf(const QTransform& transform)
{
    if (transform.type() <= QTransform::TxTranslate)
        return {};
    if (transform.type() == QTransform::TxScale) {
        const double across = std::abs(transform.m11());
        const double down = std::abs(transform.m22());
        return {std::max(across, down), qFuzzyCompare(across, down)};
    }
    const auto squares = [](double one, double other) { return one * one + other * other; };
    const bool turned = transform.type() == QTransform::TxRotate;
    const double columnX = squares(transform.m11(), transform.m21());
    const double columnY = squares(transform.m12(), transform.m22());
    const double rowX = squares(transform.m11(), transform.m12());
    const double rowY = squares(transform.m21(), transform.m22());
    if (std::abs(columnX - columnY) > std::abs(rowX - rowY))
        return {std::sqrt(std::max(columnX, columnY)), turned && qFuzzyCompare(columnX, columnY)};
    return {std::sqrt(std::max(rowX, rowY)), turned && qFuzzyCompare(rowX, rowY)};
}

/// Appends the lines of a cubic curve, halving it until each piece is flat to the tolerance, as Qt does.
void addCurve(QPolygonF& polygon, const std::array<QPointF, 4>& curve, double tolerance)
{
    struct Piece {
        std::array<QPointF, 4> points;
        int halvingsLeft;
    };
    std::array<Piece, MOST_HALVINGS + 2> pieces;
    pieces[0] = {curve, MOST_HALVINGS};
    for (int top = 0; top >= 0;) {
        const auto [points, halvingsLeft] = pieces[top];
        const auto& [a, b, c, d] = points;
        const QPointF chord = d - a;
        double length = std::abs(chord.x()) + std::abs(chord.y());
        double bulge = 0;
        if (length > 1) {
            const auto off = [&](QPointF control) {
                return std::abs(chord.x() * (a.y() - control.y()) - chord.y() * (a.x() - control.x()));
            };
            bulge = off(b) + off(c);
        } else {
            bulge = (a - b).manhattanLength() + (a - c).manhattanLength();
            length = 1;
        }
        if (bulge < tolerance * length || halvingsLeft == 0) {
            polygon << d;
            --top;
            continue;
        }
        const QPointF ab = (a + b) / 2;
        const QPointF bc = (b + c) / 2;
        const QPointF cd = (c + d) / 2;
        const QPointF abc = (ab + bc) / 2;
        const QPointF bcd = (bc + cd) / 2;
        const QPointF middle = (abc + bcd) / 2;
        const int left = halvingsLeft - 1;
        pieces[top + 1] = {{a, ab, abc, middle}, left};
        pieces[top] = {{middle, bcd, cd, d}, left};
        ++top;
    }
}

/// The figures of a path as polygons in device pixels, its curves cut into lines before the transform, to a quarter of
/// a device pixel, as Qt's raster engine cuts them.
std::vector<QPolygonF> polygonsOf(const QPainterPath& path, const QTransform& toDevice)
{
    const double factor = scaleOf(toDevice).factor;
    const double tolerance = factor > 0 ? CURVE_TOLERANCE / factor : CURVE_TOLERANCE;
    std::vector<QPolygonF> polygons;
    for (int i = 0, count = path.elementCount(); i < count; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.isMoveTo() || polygons.empty())
            polygons.emplace_back();
        if (element.isCurveTo() && i + 2 < count && !polygons.back().isEmpty()) {
            addCurve(polygons.back(), {polygons.back().last(), element, path.elementAt(i + 1), path.elementAt(i + 2)},
                     tolerance);
            i += 2;
        } else {
            polygons.back() << element;
        }
    }
    for (QPolygonF& polygon : polygons)
        polygon = toDevice.map(polygon);
    return polygons;
}

/// Where the coordinates of a brush's gradient lie on the device, or nothing for a gradient stretched over the device.
std::optional<QTransform> gradientToDevice(const QBrush& brush, const QRectF& objectBounds, QPointF brushOrigin,
                                           const QTransform& toDevice)
{
    QTransform toUser = brush.transform();
    const QTransform objectBox(objectBounds.width(), 0, 0, objectBounds.height(), objectBounds.x(), objectBounds.y());
    switch (brush.gradient() ? brush.gradient()->coordinateMode() : QGradient::LogicalMode) {
    case QGradient::LogicalMode:
        break;
    case QGradient::ObjectMode:
        toUser = toUser * objectBox;
        break;
    case QGradient::ObjectBoundingMode:
        toUser = objectBox * toUser;
        break;
    case QGradient::StretchToDeviceMode:
        return {};
    }
    return toUser * QTransform::fromTranslate(brushOrigin.x(), brushOrigin.y()) * toDevice;
}

struct Fill {
    std::vector<QPolygonF> polygons;
    Qt::FillRule rule;
    Shade shade;
};

/// Keeps what is filled, in device pixels, and refuses the drawing at the first thing it does not paint as Qt would.
class Recorder : public QPaintEngine {
public:
    Recorder() : QPaintEngine(AllFeatures) {}

    bool refused() const { return _refused; }
    const std::vector<Fill>& fills() const { return _fills; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    using QPaintEngine::drawPolygon;

    void drawPath(const QPainterPath& path) override
    {
        if (!paintable())
            return;
        const QPainter& painter = *this->painter();
        if (painter.brush().style() != Qt::NoBrush)
            fill(path, path.fillRule(), painter.brush(), path.controlPointRect());
        if (painter.pen().style() != Qt::NoPen && painter.pen().brush().style() != Qt::NoBrush)
            stroke(path);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            if (paintable() && painter()->pen().style() != Qt::NoPen)
                stroke(path);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    // Qt draws these otherwise than as fills.
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    void drawLines(const QLineF*, int) override { _refused = true; }
    void drawPoints(const QPointF*, int) override { _refused = true; }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { _refused = true; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { _refused = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { _refused = true; }
    void drawTextItem(const QPointF&, const QTextItem&) override { _refused = true; }

private:
    bool paintable()
    {
        const QPainter& painter = *this->painter();
        _refused = _refused || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
                   painter.hasClipping() || !painter.testRenderHint(QPainter::Antialiasing) ||
                   !painter.combinedTransform().isAffine();
        return !_refused;
    }

    void fill(const QPainterPath& path, Qt::FillRule rule, const QBrush& brush, const QRectF& objectBounds)
    {
        add(polygonsOf(path, painter()->combinedTransform()), rule, brush, objectBounds);
    }

    void add(std::vector<QPolygonF> polygons, Qt::FillRule rule, const QBrush& brush, const QRectF& objectBounds)
    {
        const QPainter& painter = *this->painter();
        const auto toGradient =
            gradientToDevice(brush, objectBounds, painter.brushOrigin(), painter.combinedTransform());
        std::optional<Shade> shade = toGradient ? Shade::of(brush, painter.opacity(), *toGradient) : std::nullopt;
        if (!shade) {
            _refused = true;
            return;
        }
        _fills.push_back({std::move(polygons), rule, std::move(*shade)});
    }

    /// Fills the outline of a line. Qt draws a line of a pixel or less across, unless it is distorted, as a hairline;
    /// dashes its own way; and lines with ends that are not round, each apart, as below.
    void stroke(const QPainterPath& path)
    {
        const QPen pen = painter()->pen();
        const auto [factor, similar] = scaleOf(painter()->combinedTransform());
        if (pen.style() != Qt::SolidLine || pen.isCosmetic() || factor <= 0 ||
            (similar && pen.widthF() * factor <= 1)) {
            _refused = true;
            return;
        }
        if (similar && pen.capStyle() != Qt::RoundCap && onlyLines(path)) {
            strokeEachLine(path, pen.widthF() * factor, pen.capStyle() == Qt::SquareCap);
            return;
        }
        // Outlined at the scale of the device, so that its curves are as close to the true ones as Qt makes them.
        QPainterPathStroker stroker;
        stroker.setWidth(pen.widthF() * factor);
        stroker.setCapStyle(pen.capStyle());
        stroker.setJoinStyle(pen.joinStyle());
        stroker.setMiterLimit(pen.miterLimit());
        const QTransform enlarged = QTransform::fromScale(factor, factor);
        const QPainterPath outline = enlarged.inverted().map(stroker.createStroke(enlarged.map(path)));
        fill(outline, Qt::WindingFill, pen.brush(), path.controlPointRect());
    }

    /// Whether a path is only of figures that are single lines.
    static bool onlyLines(const QPainterPath& path)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            if (path.elementAt(i).type != (i % 2 ? QPainterPath::LineToElement : QPainterPath::MoveToElement))
                return false;
        }
        return true;
    }

    /// Each line as a rectangle of its own, its ends square if they are, so that where two cross both are painted.
    /// Qt's coverage of a line that lies aslant the pixels is its own, and is left to it.
    void strokeEachLine(const QPainterPath& path, double width, bool squareEnds)
    {
        const QTransform toDevice = painter()->combinedTransform();
        for (int i = 0; i + 1 < path.elementCount(); i += 2) {
            const QPointF from = path.elementAt(i);
            const QPointF to = path.elementAt(i + 1);
            QLineF line = toDevice.map(QLineF(from, to));
            if (from == to) {
                if (!squareEnds)
                    continue;
                line = toDevice.map(QLineF(from - QPointF(width / 2, 0), from + QPointF(width / 2, 0)));
            } else if (squareEnds) {
                const QPointF reach = (line.p2() - line.p1()) * (width / 2 / line.length());
                line = {line.p1() - reach, line.p2() + reach};
            }
            if (!qFuzzyCompare(line.x1(), line.x2()) && !qFuzzyCompare(line.y1(), line.y2())) {
                _refused = true;
                return;
            }
            const QPointF across = QPointF(line.dy(), -line.dx()) * (width / 2 / line.length());
            add({QPolygonF({line.p1() + across, line.p2() + across, line.p2() - across, line.p1() - across})},
                Qt::WindingFill, painter()->pen().brush(), path.controlPointRect());
        }
    }

    bool _refused = false;
    std::vector<Fill> _fills;
};

/// A device that is measured as an image is, and records what is painted on it.
class Recording : public QPaintDevice {
public:
    explicit Recording(const QImage& image) : _image(image) {}

    QPaintEngine* paintEngine() const override { return &_recorder; }
    const Recorder& recorder() const { return _recorder; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return _image.width();
        case PdmHeight:
            return _image.height();
        case PdmWidthMM:
            return _image.widthMM();
        case PdmHeightMM:
            return _image.heightMM();
        case PdmNumColors:
            return _image.colorCount();
        case PdmDepth:
            return _image.depth();
        case PdmDpiX:
            return _image.logicalDpiX();
        case PdmDpiY:
            return _image.logicalDpiY();
        case PdmPhysicalDpiX:
            return _image.physicalDpiX();
        case PdmPhysicalDpiY:
            return _image.physicalDpiY();
        case PdmDevicePixelRatio:
            return static_cast<int>(_image.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(_image.devicePixelRatio() * devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    const QImage& _image;
    mutable Recorder _recorder;
};

}  // namespace

bool paintSvgFills(QSvgRenderer& svg, QImage& image)
{
    Recording recording(image);
    {
        QPainter painter(&recording);
        svg.render(&painter, image.rect());
    }
    if (recording.recorder().refused())
        return false;
    for (const auto& [polygons, rule, shade] : recording.recorder().fills()) {
        Scanlines lines(polygons, rule, image.rect());
        while (lines.next()) {
            Pixel* row = rowOf(image, lines.y());
            for (const Scanlines::Run& run : lines.runs())
                shade.blend(row, run, lines.y());
        }
    }
    return true;
}

}  // namespace platform
