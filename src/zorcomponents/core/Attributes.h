#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "base/Xml.h"
#include "platform/text/TextFormat.h"
#include "zorcomponents/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcomponents {

using Colours = std::vector<Rgb>;

/// A component's cell, in its parent's frame, and the attributes that any layout element may carry.
///
/// It is a value: assignment copies everything, while `copy` keeps only what flows down to another cell.
class Attributes : public Rect {
public:
    /// Stands for no colour where one is optional.
    static constexpr Rgb TRANSPARENT = 0xFFFFFFFF;

    static constexpr std::string_view FILL = "fill";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view CENTRE = "centre";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";

    static constexpr Rgb COLOUR = 0x9999AA;
    static constexpr Rgb COLOUR7 = 0xEFEFF4;

    Attributes() = default;

    /// A negative width or height becomes 0.
    Attributes(double x, double y, double width, double height);

    /// Reads an element's common attributes. The gaps, the visibility and the id are set even when it has none.
    void parse(const Xml& xml);

    /// The same rectangle with the gaps, the colours, the border mark, the look and the alignments, and then the
    /// element parsed into it. A container's child inherits no alignment but a horizontal "fill".
    Attributes copy(const Xml& xml = {}, bool container = false) const;

    /// `copy`, with the rectangle at (0, 0).
    Attributes copyAtOrigin(const Xml& xml = {}) const;

    /// Names a component, aligns it in the cell and applies `clickable`. `inhibitV` puts it at the top.
    void position(DisplayObject* item, bool inhibitV = false) const;

    /// Names a component and puts it at the cell's y.
    void initPosition(DisplayObject* item) const;

    /// The gaps, as whole numbers that are never negative.
    double paddingV() const;
    double paddingH() const;

    Rgb colour() const { return _colour; }
    void colour(Rgb value) { _colour = value; }
    Rgb scrollBarColour() const { return _scrollBarColour; }

    /// First colour, second colour, gradient size, gradient angle.
    const Colours& backgroundColours() const { return _colours; }
    void backgroundColours(Colours value) { _colours = std::move(value); }

    bool visible() const { return _visible; }
    const std::string& id() const { return _id; }
    const std::string& alignH() const { return _alignH; }
    const std::string& alignV() const { return _alignV; }

    /// Whether the component is to fill the cell, or has a fixed size, in that direction.
    bool fillH() const { return _alignH == FILL || _width > 0; }
    bool fillV() const { return _alignV == FILL || _height > 0; }

    /// The fixed size, else the cell's.
    double widthH() const { return _width > 0 ? _width : width; }
    double heightV() const { return _height > 0 ? _height : height; }

    /// None unless the horizontal alignment is "centre" or "right".
    std::optional<TextAlign> textAlign() const;

    /// Whether this rectangle, or a container above it, has already been inset by a border.
    bool hasBorder() const { return _hasBorder; }
    void hasBorder(bool value) { _hasBorder = value; }

    /// The flat look.
    bool style7() const { return _style7; }
    void style7(bool value) { _style7 = value; }

protected:
    static constexpr double GAP = 8;
    static constexpr double GAP7 = 16;
    static constexpr Rgb SCROLLBAR_COLOUR = 0x555555;
    static constexpr std::string_view ALIGN_V = TOP;
    static constexpr std::string_view ALIGN_H = LEFT;

    Rgb _scrollBarColour = SCROLLBAR_COLOUR;
    double _paddingV = GAP;
    double _paddingH = GAP;
    Rgb _colour = COLOUR;
    std::string _alignV{ALIGN_V};
    std::string _alignH{ALIGN_H};
    bool _visible = true;
    std::string _id;
    int _width = -1;
    int _height = -1;
    bool _hasBorder = false;
    std::string _clickable;
    bool _style7 = false;
    Colours _colours;

private:
    void parseColours(const Xml& xml);
    void parseAlignment(const Xml& xml);
    void applyId(DisplayObject& item) const;
};

/// An attribute in the colour syntax; the fallback when it is absent or empty.
Rgb colourAttribute(const Xml& xml, std::string_view attribute, Rgb fallback);

/// The decimal number with which an attribute starts; the fallback when there is none.
double numberAttribute(const Xml& xml, std::string_view attribute, double fallback);

/// Whether an attribute is present and anything but "false".
bool isSwitchedOn(const Xml& xml, std::string_view attribute);

}  // namespace zorcomponents
