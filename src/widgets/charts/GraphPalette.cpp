/*
 * Scans a chart's data for its range, fits a value scale to that range, and draws the axes, grid
 * and labels around the plot. The scale comes from a full search or from a quick rescale that
 * keeps the step; both end by converting it to pixel factors from the current plot width and
 * height. A change of plot size must therefore come before that conversion, and drawing after it.
 * Until a step is known, the grid, ticks and labels stay empty.
 */
#include "widgets/charts/GraphPalette.h"

#include "widgets/charts/GraphShape.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/overlay/PrintAt.h"

namespace widgets {

namespace {

constexpr int SETTINGS_BAND = 20;
constexpr int LABEL_OVERLAP = 6;
constexpr double AXIS_WIDTH = 2;
constexpr double TICK = 2;

/// The most intervals of a quick rescale, whatever the panel's height.
constexpr int RESCALE_INTERVALS = 6;

/// Labels are shown to the nearest millionth, so that sums such as 0.1 + 0.2 show no stray digits.
constexpr double LABEL_PRECISION = 1e6;

}  // namespace

void GraphPalette::construct(Sprite* container, double x, double y, const Ref<Packet>& data)
{
    moveTo(x, y);
    container->addChild(this);
    mydata = data;
    maxandmin();
    gridbe = addNew<Sprite>();
    grph = addNew<Sprite>();
    drawax = addNew<Sprite>();
    scale = addNew<Sprite>();
    for (Sprite* layer : {gridbe.get(), drawax.get(), scale.get()})
        layer->mouseEnabled(false);
    controls = make<Sprite>();
    if (no > 1 && !(max == 0 && min == 0)) {
        scaleit();
        drawaxis();
        drawscale(scale);
    }
    SimplePalette::construct(container, x, y);
    controls->addEventListener(GraphSettings::SELECTED, this, &GraphPalette::selected);
    controls->addEventListener(GraphSettings::NEWMODE, this, &GraphPalette::newmode);
    controls->addEventListener(GraphSettings::START, this, &GraphPalette::start);
}

// The shapes are redrawn here even when the size is unchanged, which is what lets refresh() show
// changed cells. The data is not scanned again, so max and min keep their values.
void GraphPalette::resize2(int w, int h)
{
    wdth = w;
    hght = h;
    drawscale(scale);
    redraw();
    bgredraw();
}

void GraphPalette::contained()
{
    graphics().clear();
    hitregion->visible(false);
    edge->visible(false);
    mouseEnabled(false);
    customcolours(TRANSPARENT, TRANSPARENT, TRANSPARENT);
}

void GraphPalette::maximum(double value)
{
    if (!std::isfinite(value))
        return;
    // Replaces the scanned value until the next maxandmin. Only the scale figures follow at once;
    // nothing is drawn until the next redraw.
    max = value;
    recalculate();
}

void GraphPalette::minimum(double value)
{
    if (!std::isfinite(value))
        return;
    min = value;
    recalculate();
}

void GraphPalette::maxandmin()
{
    // Both bounds belong to the block, so ifrom 2 and ito 5 make 4 rows.
    datai = toInt32(double(mydata->ito) - mydata->ifrom + 1);
    dataj = toInt32(double(mydata->jto) - mydata->jfrom + 1);
    // Multiplied as double, because the product of two int counts can overflow an int.
    no = toInt32(double(datai) * dataj);
    // Starting from 0 keeps the zero line in the range: values 5 to 9 give min 0 and max 9.
    min = 0;
    max = MINIMUM_POSITIVE;
    for (int i = 0; i < datai; ++i) {
        for (int j = 0; j < dataj; ++j) {
            const auto cell = readcell(i, j);
            // An entry that was never set holds not-a-number and is skipped. Plain text holds 0,
            // which cannot widen a range that already includes 0.
            if (!cell || std::isnan(cell->value))
                continue;
            max = std::max(max, cell->value);
            min = std::min(min, cell->value);
        }
    }
}

int GraphPalette::controlsoffset(int w, int h)
{
    const bool band = w > ROOMY && h > ROOMY;
    controls->visible(band);
    return band ? SETTINGS_BAND : 0;
}

int GraphPalette::scaleoffset(int w, int)
{
    const bool shown = w > ROOMY;
    scale->visible(shown);
    // The width is measured on the layer as it stands, so the labels must be drawn before this is
    // asked.
    return shown ? toInt32(scale->width()) : 0;
}

void GraphPalette::destructor()
{
    controls->removeEventListeners(this);
    for (const auto& child : grph->children())
        if (const auto shape = child.as<GraphShape>())
            shape->discard();
    SimplePalette::destructor();
}

void GraphPalette::resize(int w, int h)
{
    myheight = h - controlsoffset(w, h) - frame;
    // Drawn at this point to give the label column its width, which the next line subtracts. If a
    // scale is searched below, the labels are drawn again at their new heights.
    drawscale(scale);
    mywidth = w - scaleoffset(w, h) - frame;
    placelayers(HALF_FRAME + controlsoffset(w, h) + PLOT_DROP);
    // Data with no scale yet (a single entry, or none) gets one as well, so that its labels and shapes are finite.
    if ((no > 1 && !(max == 0 && min == 0)) || !scaled()) {
        scaleit();
        drawaxis();
        drawscale(scale);
    }
    bgredraw();
    gridbehind();
}

void GraphPalette::darefresh()
{
    maxandmin();
    scaleit();
    drawscale(scale);
    mywidth = wdth - scaleoffset(wdth, hght) - frame;
    // scaleit() has already worked out the factors, but with the old mywidth. New labels can
    // change that width, and sxoffset depends on it.
    pixelfactors();
    drawaxis();
    placelayers(grph->y());
    bgredraw();
    gridbehind();
}

void GraphPalette::placelayers(double y)
{
    const int labels = scaleoffset(wdth, hght);
    const double x = scale->visible() ? HALF_FRAME + labels - LABEL_OVERLAP : HALF_FRAME;
    for (Sprite* layer : {gridbe.get(), grph.get(), drawax.get(), scale.get()})
        layer->moveTo(x, y);
}

void GraphPalette::scaleit()
{
    const ValueScale found = widgets::scaleit(max, min, hght, _increment);
    step = found.step;
    sintervals = found.sintervals;
    sminimum = found.sminimum;
    smaximum = found.smaximum;
    srange = found.srange;
    nmaximum = found.nmaximum;
    nminimum = found.nminimum;
    nrange = found.nrange;
    pixelfactors();
}

void GraphPalette::recalculate()
{
    if (!scaled())
        return;
    // The bottom is the highest multiple of the step at or below the minimum, which keeps 0 on a label.
    if (step > 0)
        sminimum = step * std::floor(min / step);
    sintervals = intervalsUpTo(max, sminimum, step, RESCALE_INTERVALS);
    smaximum = sminimum + step * sintervals;
    srange = smaximum - sminimum;
    pixelfactors();
}

void GraphPalette::pixelfactors()
{
    // For sminimum = -10, srange = 40 and a plot 300 wide and 200 high, shght is 5 pixels per unit
    // and soffset 150, the zero line's distance from the top. Sideways, swdth is 0.25 and sxoffset
    // 75. A range of 0 must not become a divisor.
    shght = srange != 0 ? myheight / srange : myheight;
    soffset = myheight + shght * sminimum;
    swdth = srange != 0 ? -sminimum / srange : -sminimum;
    sxoffset = mywidth * swdth;
}

int GraphPalette::labely(int k) const
{
    // Label 0 lies at the bottom and higher ones go up: with myheight 200, step 10 and shght 5,
    // label 1 is at 150.
    return toInt32(myheight - k * step * shght);
}

void GraphPalette::drawaxis()
{
    auto& axis = drawax->graphics();
    axis.clear();
    axis.lineStyle(AXIS_WIDTH, _scaleColour);
    axis.moveTo(0, 0);
    axis.lineTo(0, myheight);
    axis.moveTo(0, soffset);
    axis.lineTo(mywidth, soffset);

    // The ticks go on the label layer, so they are hidden together with the labels. drawscale()
    // removes just that layer's children, which leaves the ticks in place.
    auto& ticks = scale->graphics();
    ticks.clear();
    if (!scaled())
        return;
    ticks.lineStyle(AXIS_WIDTH, _scaleColour);
    for (int k = 0; k <= sintervals; ++k) {
        ticks.moveTo(0, labely(k));
        ticks.lineTo(-TICK, labely(k));
    }
}

void GraphPalette::gridbehind()
{
    auto& grid = gridbe->graphics();
    grid.clear();
    if (!scaled())
        return;
    grid.lineStyle(Graphics::HAIRLINE, GRID_COLOUR);
    for (int k = 0; k <= sintervals; ++k) {
        const int y = labely(k);
        grid.moveTo(0, y);
        // With depth, each line first slants up and to the right, then runs along the back: for
        // thick = 10 and y = 150 it passes through (10, 140) and ends at mywidth + 10.
        if (thick > 0) {
            grid.lineTo(thick, y - thick);
            grid.lineTo(mywidth + thick, y - thick);
        } else {
            grid.lineTo(mywidth, y);
        }
    }
}

void GraphPalette::drawscale(Sprite* layer)
{
    layer->removeChildren();
    if (!scaled())
        return;
    for (int k = 0; k <= sintervals; ++k) {
        const double value = roundHalfUp((sminimum + k * step) * LABEL_PRECISION) / LABEL_PRECISION;
        const auto label = make<PrintAt>(layer, -TICK, labely(k), formatit(value), TextAlign::RIGHT, labelformat);
        // Lifts the label by half its own height, which is known once it has been made, to centre
        // it on its tick.
        label->y(label->y() - label->height() / 2);
    }
}

}  // namespace widgets
