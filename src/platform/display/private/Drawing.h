#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/private/BoxTree.h"
#include "platform/display/private/Paint.h"

#include <QPainterPath>

#include <span>

namespace platform {

class Canvas;

/// What a `Graphics` has recorded: figures, each either filled or stroked, indexed by where they lie.
class Drawing {
public:
    struct LineStyle {
        Paint paint;
        double thickness = 0;
        Graphics::Joints joints = Graphics::Joints::ROUND;
        bool pixelHinting = false;
    };

    void beginFill(Paint paint);

    /// True when that added a line to close a figure.
    bool endFill();

    std::optional<LineStyle> lineStyle() const;
    void lineStyle(std::optional<LineStyle> style);

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control, Point point);

    /// A closed figure: the path within its box, or with an empty path the box itself.
    void addFigure(const Box& box, const QPainterPath& path = {});

    bool empty() const { return _figures.empty(); }
    Box bounds() const { return index().total(); }
    Box inkBounds() const { return bounds().inflated(_mitreReach); }

    /// Where each figure may leave paint, unless there are more than that many.
    std::vector<Box> inkBoxes(std::size_t most) const;

    bool hits(Point point) const;
    bool fills(Point point) const;

    void paint(Canvas& canvas) const;

    /// Whether both paint the same pixels.
    bool looksLike(const Drawing& other) const;

    /// For masks: the one filled rectangle that is all there is, or else a path for each fill that touches an area.
    std::optional<Box> soleRectangle() const;

    /// The same, when it is filled with one colour, so that all pixels that it covers wholly look alike.
    std::optional<Box> soleSolidRectangle() const;
    std::vector<QPainterPath> fillPaths(const Box& area) const;

    /// Up to that many rectangles that a fill of one opaque colour covers wholly. A fill whose figures overlap is left
    /// out, since the one they share is a hole under the even-odd rule.
    std::vector<Box> opaqueBoxes(std::size_t most) const;

private:
    static constexpr int NONE = -1;

    struct Fill {
        Paint paint;
        int firstFigure = 0;
        int figureCount = 0;

        /// Whether its figures stay clear of each other, so that they can be painted one by one.
        mutable std::optional<bool> separable;
    };

    struct Figure {
        Box box;

        /// Empty for a rectangle.
        QPainterPath path;

        /// The fill that was open, if any. A stroke is painted after all figures of that fill.
        int fill = NONE;
        int line = NONE;

        bool isStroke() const { return line != NONE; }
        QPainterPath outline() const;
    };

    using Indices = std::span<const int>;

    int append(const Box& box, const QPainterPath& path, int line);
    template <class Extend>
    void extend(const Box& box, Point end, const Extend& extension);

    const BoxTree& index() const;
    Box boxOf(const Figure& figure) const;
    std::vector<Indices> byFill(const std::vector<int>& figures) const;
    QPainterPath fillPath(Indices figures) const;
    bool isSeparable(int fill) const;
    void paintFill(Canvas& canvas, Indices figures) const;
    void paintStroke(Canvas& canvas, const Figure& figure) const;

    std::vector<Figure> _figures;
    std::vector<Fill> _fills;
    std::vector<LineStyle> _lines;
    mutable BoxTree _index;

    /// How far mitred joints may stand out beyond the bounds.
    double _mitreReach = 0;

    Point _pen;
    Point _start;
    int _fill = NONE;
    int _line = NONE;
    int _openFilled = NONE;
    int _openStroke = NONE;
};

}  // namespace platform
