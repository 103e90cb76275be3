#pragma once

#include "platform/text/TextFormat.h"
#include "widgets/charts/GraphSettings.h"
#include "widgets/charts/Packet.h"
#include "widgets/charts/SimplePalette.h"
#include "widgets/charts/ValueScale.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace widgets {

class MyEvent;

/// The engine of every chart: it scans the data block, searches a value scale, lays the plot area out inside the
/// panel and draws the value axis, the zero line, the tick marks, the grid and the value labels. Each chart kind
/// draws its data through the hooks, against the scale worked out here. The layers `gridbe`, `grph`, `drawax` and
/// `scale` (back to front) all stand at the plot's top-left corner.
class GraphPalette : public SimplePalette {
public:
    /// Where the scan starts `max`: above 0, so that the scale always holds 0.
    static constexpr double MINIMUM_POSITIVE = std::numeric_limits<double>::denorm_min();

    void construct(Sprite* container, double x, double y, const Ref<Packet>& data);

    /// A new panel size. The labels and the data are redrawn; the layout runs only when the size changed.
    void resize2(int w, int h);
    void refresh() { resize2(wdth, hght); }

    /// Scans the data again, searches a new scale and redraws everything.
    virtual void darefresh();

    /// No background or frame, and only the shapes take pointer input.
    void contained();

    /// The forced step, applied at the next search. The reading is the current step.
    double increment() const { return step; }
    void increment(double value) { _increment = value; }

    /// Replace the data's range and rescale at once, keeping the step. A value that is not finite is ignored.
    double maximum() const { return smaximum; }
    void maximum(double value);
    double minimum() const { return sminimum; }
    void minimum(double value);

    Ref<Cell> readcell(int i, int j) { return mydata->readlocal(i, j); }
    double cellvalue(int i, int j) { return widgets::cellvalue(readcell(i, j)); }
    void maxandmin();

    /// The text of a value's label.
    std::string formatit(double value) const { return widgets::formatit(value); }

    /// 20 for the settings band when the panel is wider and taller than 100, else 0; shows `controls` to match.
    int controlsoffset(int w, int h);

    /// The width of the label column, which shows only on a panel wider than 100.
    int scaleoffset(int w, int h);

    /// The fill of the shape for row i, column j.
    Rgb colour(int i, int j = 0) const;

    /// Each channel keeps its upper 8 - s bits of c and takes its lower s bits from t.
    static Rgb tint(std::uint32_t c, Rgb t = Colour::WHITE, int s = 6);

    /// Stops listening for settings and leaves the container, undoing the hover marks of the shapes.
    void destructor() override;

    Ref<Packet> mydata;
    int datai = 0;
    int dataj = 0;
    int no = 0;
    double max = MINIMUM_POSITIVE;
    double min = 0;
    int mywidth = 228;
    int myheight = 100;

    double step = NOT_A_NUMBER;
    int sintervals = 6;
    double sminimum = NOT_A_NUMBER;
    double smaximum = NOT_A_NUMBER;
    double srange = NOT_A_NUMBER;
    double shght = NOT_A_NUMBER;
    double soffset = 0;
    double swdth = NOT_A_NUMBER;
    double sxoffset = NOT_A_NUMBER;
    double nmaximum = NOT_A_NUMBER;
    double nminimum = NOT_A_NUMBER;
    double nrange = NOT_A_NUMBER;
    double _increment = -1;
    double thick = 0;

    bool threed = true;
    bool stack = false;
    bool swap = false;
    std::string colourmode{GraphSettings::RAINBOW};
    int stcol = 0;
    std::vector<Rgb> colours;
    static constexpr std::array<Rgb, 12> kcolours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x009999,
                                                  0xFF8000, 0x0080FF, 0x80FF00, 0xFF0080, 0x00FF80, 0x8000FF};

    Rgb _scaleColour = 0x666666;
    TextFormat labelformat{.face = "Arial", .size = 11, .colour = 0x666666};

    Ref<Sprite> gridbe;
    Ref<Sprite> grph;
    Ref<Sprite> drawax;
    Ref<Sprite> scale;

    /// Receives the settings events; never drawn.
    Ref<Sprite> controls;

protected:
    static constexpr int HALF_FRAME = frame / 2;

    /// How far the plot lies below the settings band.
    static constexpr int PLOT_DROP = 4;

    /// A panel wider than this shows its labels; wider and taller, its settings band too.
    static constexpr int ROOMY = 100;
    static constexpr Rgb GRID_COLOUR = 0xDDDDFF;

    /// The layout, run by the panel when its size changed.
    void resize(int w, int h) override;

    virtual void bgredraw() {}
    virtual void gridbehind();
    virtual void drawaxis();
    virtual void drawscale(Sprite* layer);

    /// Whether a scale has been worked out yet.
    bool scaled() const { return std::isfinite(step); }

    /// The y of label k in the plot.
    int labely(int k) const;

    void scaleit();
    void recalculate();
    void pixelfactors();
    /// Moves the four layers to the plot's corner: right of the label column, at that y.
    void placelayers(double y);

private:
    void selected(const MyEvent& event);
    void newmode(const MyEvent& event);
    void start(const MyEvent& event);
};

}  // namespace widgets
