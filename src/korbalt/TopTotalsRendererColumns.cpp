/*
 * Creates the named children of a totals row once, then places them on each draw from their
 * current sizes. The team and match labels form a heading, and everything else hangs below the
 * taller of the two. Positions are chained, so the order in `drawComponent` matters.
 */
#include "korbalt/TopTotalsRendererColumns.h"

#include "zorcomponents/controls/UIImageLoader.h"
#include "zorcomponents/controls/UILabel.h"

#include <algorithm>

namespace korbalt {

namespace {

constexpr std::string_view ICON_XML =
    R"(<imageLoader border="rounded" stretch="true" background="#CCCCCC" cache="true">50</imageLoader>)";

/// How far the totals lie below the top of the details.
constexpr double TOTALS_DROP = 35;

}  // namespace

void TopTotalsRendererColumns::initialise(const Xml&, const Attributes& attributes)
{
    _team = addLabel("team");
    _match = addLabel("match");
    _icon = addIcon("icon", attributes);
    _iconR = addIcon("iconR", attributes);
    _detail = addLabel("detail");
    _labels = addLabel("labels");
    _detailR = addLabel("detailR");
    _total = addLabel("total");
    _totalR = addLabel("totalR");
}

Ref<DisplayObject> TopTotalsRendererColumns::addLabel(std::string_view id)
{
    auto label = make<UILabel>(this, 0, 0);
    label->name(id);
    return label;
}

Ref<DisplayObject> TopTotalsRendererColumns::addIcon(std::string_view id, const Attributes& attributes)
{
    auto icon = make<UIImageLoader>(this, Xml::literal(ICON_XML), attributes);
    icon->name(id);
    // The left icon keeps this x; drawing changes only its y.
    icon->moveTo(0, 0);
    return icon;
}

void TopTotalsRendererColumns::drawComponent()
{
    const double right = _attributes.widthH();
    const double middle = right / 2;
    _match->x(right - _match->width());

    const double top = std::max(_team->y() + _team->height(), _match->y() + _match->height());
    _icon->y(top);
    _iconR->moveTo(right - _iconR->width(), top);
    // The captions end at the middle and the left details end where the captions begin. With a
    // width of 320, captions 40 wide and details 30 wide, they start at 120 and 90, and the right
    // details at 160.
    _labels->moveTo(middle - _labels->width(), top);
    _detail->moveTo(_labels->x() - _detail->width(), top);
    _detailR->moveTo(middle, top);
    // Uses the x that `_detail` has just been given.
    _total->moveTo(_detail->x(), top + TOTALS_DROP);
    _totalR->moveTo(middle, top + TOTALS_DROP);
}

}  // namespace korbalt
