/*
 * Draws a single row or column as slices laid end to end. The total of the values decides first
 * whether there is a pie at all; then each slice starts at the angle where the one before it
 * ended. Slices are kept and reused between redraws, and the error message takes their place when
 * the total is refused.
 */
#include "widgets/charts/PieGraph.h"

namespace widgets {

namespace {

constexpr std::string_view INVALID = "invalid data";
constexpr double TURN = 2 * PI;

}  // namespace

void PieGraph::construct(Sprite* container, double x, double y, const Ref<Packet>& data)
{
    // Made before the base construct, because a resize run from there reaches bgredraw, which uses
    // the message.
    errmsg = make<PrintAt>(this, 0, 0, INVALID, TextAlign::CENTRE,
                           TextFormat{.face = "Arial", .size = 14, .colour = 0x333399});
    threed = true;
    GraphPalette::construct(container, x, y, data);
    resize(wdth, hght);
}

void PieGraph::darefresh()
{
    maxandmin();
    bgredraw();
}

void PieGraph::resize(int w, int h)
{
    for (Sprite* layer : {scale.get(), gridbe.get(), drawax.get()})
        layer->visible(false);
    const int band = controlsoffset(w, h);
    myheight = h - band - frame;
    mywidth = w - frame;
    grph->moveTo(HALF_FRAME, HALF_FRAME + band + PLOT_DROP);
    bgredraw();
}

double PieGraph::total()
{
    if (max == 0 || min < 0 || (datai > 1 && dataj > 1))
        return 0;
    double sum = 0;
    for (int n = 0; n < no; ++n)
        sum += datai == 1 ? cellvalue(0, n) : cellvalue(n, 0);
    return sum;
}

void PieGraph::bgredraw()
{
    keepShapes(segs, no);
    const double sum = total();
    // The negated test also refuses a NaN sum, which a plain sum <= 0 would let through.
    if (!(sum > 0) || !std::isfinite(sum)) {
        showerror();
        return;
    }
    errmsg->visible(false);
    // Radians per unit of value: 1, 1 and 2 sum to 4, so the slices end at a quarter, a half and a
    // full turn.
    const double share = TURN / sum;
    double angle = 0;
    for (int n = 0; n < no; ++n) {
        if (countOf(segs) <= n)
            segs.push_back(make<Segment>(grph));
        const auto& seg = segs[n];
        seg->visible(true);
        const bool row = datai == 1;
        angle = seg->plotseg(mywidth, myheight, row ? colour(0, n) : colour(n, 0), angle,
                             row ? readcell(0, n) : readcell(n, 0), share, threed);
    }
}

void PieGraph::showerror()
{
    errmsg->visible(true);
    errmsg->moveTo((wdth - errmsg->width()) / 2, (hght - errmsg->height()) / 2);
    for (const auto& seg : segs)
        seg->hide();
}

}  // namespace widgets
