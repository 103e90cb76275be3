/*
 * Makes a child for each supported element and spaces the children by equal angles round the
 * middle of the component. Creation records the largest child width and height, which drawing
 * needs to keep the circle inside the edges.
 */
#include "zorcomponents/controls/UICircular.h"

#include "zorcomponents/engine/UI.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

void UICircular::initialise(const Xml& xml, const Attributes& attributes)
{
    const auto elements = xml.elements();
    const int count = std::max(1, countOf(elements));
    if (xml.has("radius"))
        _radius = xml.integer("radius");
    _startAngle = numberAttribute(xml, "startAngle", 0);
    // The default end is one step short of a full turn, so that the last child does not land on
    // the first: 4 elements end at 270 degrees, 90 apart.
    _finishAngle = numberAttribute(xml, "finishAngle", (count - 1) * 360.0 / count);

    for (const Xml& element : elements) {
        Attributes cell = attributes.copy({}, true);
        if (const auto child = UI::containers(this, element, cell)) {
            _maximumWidth = std::max(_maximumWidth, child->width());
            _maximumHeight = std::max(_maximumHeight, child->height());
        } else {
            trace(element.name() + " not supported by UICircular");
        }
    }
}

void UICircular::drawComponent()
{
    const Point centre{_attributes.width / 2, _attributes.height / 2};
    // Half the largest child is kept free on each axis: 200 by 100 with children of 20 by 20
    // allows a radius of at most 40.
    const int radius = toInt32(std::min({_radius, centre.x - _maximumWidth / 2, centre.y - _maximumHeight / 2}));
    // A single child would otherwise divide by zero.
    const double step = (_finishAngle - _startAngle) / std::max(1, numChildren() - 1);
    for (int index = 0; index < numChildren(); ++index) {
        const auto child = getChildAt(index);
        const double angle = toRadians(_startAngle + index * step);
        child->moveTo(centre.x + radius * std::sin(angle) - child->width() / 2,
                      centre.y - radius * std::cos(angle) - child->height() / 2);
    }
}

void UICircular::destructor()
{
    for (const auto& child : children())
        destroyComponent(child);
}

}  // namespace zorcomponents
