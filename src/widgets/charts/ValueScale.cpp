/*
 * Chooses round label steps for a value axis. The range is scaled by a power of ten so that a
 * short table of candidate steps can be tried against it, and the best one is scaled back to real
 * values. The number of intervals is then counted afresh, since the search assumes the most the
 * height allows while the data may need fewer.
 */
#include "widgets/charts/ValueScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace widgets {

namespace {

constexpr double LN10 = 2.302585092994046;
constexpr int PIXELS_PER_INTERVAL = 20;

/// How far the largest value may stand above the top label, as a share of the step, before an interval is added.
constexpr double HEADROOM = 1.02;
constexpr double TOP_TOLERANCE = 0.01;

constexpr std::array<double, 6> CANDIDATES{0.1, 0.2, 0.5, 0.01, 0.02, 0.05};

/// The smallest candidate step whose N intervals, counted from a multiple of it, reach the maximum; the first
/// candidate when none does.
struct Choice {
    double step = CANDIDATES[0];
    double score = 0;
};

Choice bestStep(double nmaximum, double nminimum, double nrange, int intervals)
{
    Choice best;
    bool first = true;
    for (const double candidate : CANDIDATES) {
        const double bottom = candidate * std::floor(nminimum / candidate);
        const double top = bottom + intervals * candidate;
        // A step that falls short of the maximum scores 0; otherwise the tighter the fit, the
        // higher the score, so the smallest sufficient step wins.
        const double score = top + TOP_TOLERANCE < nmaximum || top <= 0 ? 0 : nrange / (top - bottom);
        if (first || score > best.score)
            best = {candidate, score};
        first = false;
    }
    return best;
}

}  // namespace

int intervalsUpTo(double max, double bottom, double step, int limit)
{
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    // The headroom lets 101 over a step of 100 pass with one interval, since 101 / 102 rounds up
    // to 1.
    const double count = std::ceil((max - bottom) / (step * HEADROOM));
    if (!(count > 0))
        return 0;
    // The limit is applied before the conversion, so a huge count never reaches the integer.
    return count > limit ? limit : toInt32(count);
}

ValueScale scaleit(double max, double min, int hght, double increment)
{
    const int intervals = hght / PIXELS_PER_INTERVAL;
    // With only negative values the axis still reaches up to 0.
    const double top = max < 0 ? 0 : max;
    const double range = top - min;

    ValueScale scale;
    if (range == 0) {
        scale = {.step = 1, .sintervals = 1, .sminimum = 0, .smaximum = 1, .srange = 1, .nmaximum = 1, .nminimum = 0};
    } else {
        // For 0 to 70 on 128 pixels there are at most 6 intervals and the unit is 100. Step 0.1
        // reaches only 0.6 of the needed 0.7, so 0.2 wins: labels 20 apart, 4 intervals, top 80.
        double unit = std::pow(10, roundHalfUp(std::log(range) / LN10));
        scale.nmaximum = top / unit;
        scale.nminimum = min / unit;
        scale.nrange = range / (unit * intervals);
        Choice choice = bestStep(scale.nmaximum, scale.nminimum, scale.nrange, intervals);
        // The unit is rounded and can come out too small. For 0 to 315 with 6 intervals it is 100,
        // where even step 0.5 reaches only 3 of 3.15; at 1000 the step 0.1 fits and gives labels
        // 100 apart.
        if (choice.score == 0) {
            unit *= 10;
            scale.nmaximum /= 10;
            scale.nminimum /= 10;
            scale.nrange /= 10;
            choice = bestStep(scale.nmaximum, scale.nminimum, scale.nrange, intervals);
        }
        scale.step = unit * choice.step;
        scale.sminimum = unit * std::floor(scale.nminimum / choice.step) * choice.step;
        scale.sintervals = intervalsUpTo(top, scale.sminimum, scale.step, intervals);
        scale.smaximum = scale.sminimum + scale.step * scale.sintervals;
        scale.srange = scale.smaximum - scale.sminimum;
    }

    if (increment > 0) {
        scale.step = increment;
        scale.sintervals = intervalsUpTo(max, scale.sminimum, increment, MAX_FORCED_INTERVALS);
    }
    return scale;
}

}  // namespace widgets
