/*
 * Shows a column of text labels over a striped background and tracks which one the pointer is on.
 * Entering the menu starts listening for moves; a move or a press turns the pointer's height into
 * an index and paints the highlight, and a release reports that index. Leaving clears it again.
 * The current index ties these handlers together, with -1 meaning that a release reports nothing.
 */
#include "widgets/menus/MyMenu.h"

#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/overlay/PrintAt.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

constexpr DropShadow SHADOW{.distance = 2, .angle = 45, .colour = Colour::BLACK, .alpha = 0.4};

/// The stripes' edge, of 255.
constexpr double STRIPE_EDGE = 96;

}  // namespace

void MyMenu::construct(const std::optional<std::vector<std::string>>& options, const std::optional<TextFormat>& frmt)
{
    if (frmt) {
        format = kfrmt.with(*frmt);
        _textcolour = frmt->colour.value_or(textcolour);
    }
    hilite = addNew<Sprite>();
    // The highlight strip must not take pointer events itself, as it lies inside the menu that
    // listens for them.
    hilite->mouseEnabled(false);
    if (options)
        redraw(*options);
    addEventListener(PointerEvent::ENTER, this, &MyMenu::mouseover);
    addEventListener(PointerEvent::LEAVE, this, &MyMenu::mouseout);
    addEventListener(PointerEvent::UP, this, &MyMenu::mouseup);
    // A finger's tap moves nowhere, so the press highlights too.
    addEventListener(PointerEvent::DOWN, this, &MyMenu::mousemove);
    filters({SHADOW});
}

void MyMenu::options(const std::vector<std::string>& options)
{
    // Must come before the labels are dropped, since it uses the old index to restore a label's
    // colour.
    unhighlight();
    _index = -1;
    for (const auto& label : optns)
        removeChild(label);
    optns.clear();
    redraw(options);
}

// Labels are appended to the list, so options() empties it before calling this.
void MyMenu::redraw(const std::vector<std::string>& options)
{
    double widest = 0;
    double extent = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto label = make<PrintAt>(this, margin + xgap, ymargin + ygap * static_cast<double>(i), options[i],
                                   TextAlign::LEFT, format);
        widest = std::max(widest, label->width());
        extent = label->y() + label->height() - ymargin;
        optns.push_back(label);
    }

    Graphics& g = graphics();
    g.clear();
    g.lineStyle(Graphics::HAIRLINE, bordercolour);
    g.beginGradientFill(Gradient{
        .stops = {{fillcolour0, BACKGROUND_ALPHA, 0},
                  {fillcolour0, BACKGROUND_ALPHA, STRIPE_EDGE},
                  {fillcolour1, BACKGROUND_ALPHA, STRIPE_EDGE + 1}},
        .box = {.width = stripe, .height = stripe, .radians = GradientBox::DOWNWARD},
        .spread = Gradient::Spread::REPEAT,
    });
    // Labels start at margin + xgap = 18, so a widest label of 80 gives a width of 110 and leaves
    // 12 pixels on its right.
    menuwidth = xgap + widest + 3 * margin;
    g.drawRect(0, 0, menuwidth, extent + 2 * ymargin);
    g.endFill();
}

bool MyMenu::isDisabled(int idx) const
{
    // The colour is the only record of the state, so a normal text colour equal to dimcolour would
    // make the options count as disabled.
    return hasIndex(optns, idx) && optns[idx]->textColour() == dimcolour;
}

void MyMenu::enable(int idx, bool onoff, std::string_view newlabel)
{
    if (!hasIndex(optns, idx))
        return;
    optns[idx]->textColour(onoff ? _textcolour : dimcolour);
    if (!newlabel.empty())
        optns[idx]->text(newlabel);
}

void MyMenu::unhighlight()
{
    hilite->graphics().clear();
    // A disabled label is left alone, because giving it the normal colour would enable it.
    if (hasIndex(optns, _index) && !isDisabled(_index))
        optns[_index]->textColour(_textcolour);
}

void MyMenu::mouseover()
{
    addEventListener(PointerEvent::MOVE, this, &MyMenu::mousemove);
}

void MyMenu::mouseout()
{
    removeEventListener(PointerEvent::MOVE, this, &MyMenu::mousemove);
    unhighlight();
    _index = -1;
}

void MyMenu::mousemove()
{
    // Clears the previous option while the index still points at it.
    unhighlight();
    if (optns.empty()) {
        _index = -1;
        return;
    }
    // Rows are 24 pixels high: y 50 falls in row 2, and with three options y 80 would be row 3 and
    // is held at 2.
    _index = std::clamp(toInt32(std::floor(mouseY() / ygap)), 0, noptions() - 1);
    if (isDisabled(_index)) {
        _index = -1;
    } else {
        hilite->graphics().fillRect(_hilitecolour, {0, 2 + ygap * _index, menuwidth, ygap});
        optns[_index]->textColour(hitextcolour);
    }
    keepReachable();
}

void MyMenu::keepReachable()
{
    const auto stage = Application::stage();
    const double p = stage->mouseY();
    const double bottom = stage->stageHeight();
    // Near the stage's top or bottom the menu slides so that its first or last options come into
    // reach. With the pointer at 10, y becomes 6; at 10 above the bottom, the menu's lower edge
    // ends 6 above it.
    if (p < THRESHOLD)
        y(THRESHOLD - p);
    else if (p > bottom - THRESHOLD)
        y(bottom - height() - (p - bottom) - THRESHOLD);
}

void MyMenu::mouseup()
{
    if (hasIndex(optns, _index))
        dispatchEvent(MyEvent(SELECTED, _index, optns[_index]->text()));
}

}  // namespace widgets
