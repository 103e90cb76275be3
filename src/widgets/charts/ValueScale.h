#pragma once

#include "base/Number.h"
#include "widgets/Namespace.h"

namespace widgets {

/// The labels of a value axis: `sintervals` steps from `sminimum` up to `smaximum`.
struct ValueScale {
    double step = NOT_A_NUMBER;
    int sintervals = 0;
    double sminimum = NOT_A_NUMBER;
    double smaximum = NOT_A_NUMBER;
    double srange = NOT_A_NUMBER;

    /// The search's working values, in its unit.
    double nmaximum = NOT_A_NUMBER;
    double nminimum = NOT_A_NUMBER;
    double nrange = NOT_A_NUMBER;
};

/// The most intervals that a forced increment may make, however small it is against the range.
inline constexpr int MAX_FORCED_INTERVALS = 100;

/// Searches the scale with the fewest, evenly stepped labels that covers `max` and `min` on a panel `hght` pixels high:
/// one interval for each 20 pixels at most. An `increment` above 0 replaces the step found, but not the scale's ends.
ValueScale scaleit(double max, double min, int hght, double increment = -1);

/// The interval count for labels `step` apart from `bottom` up to `max`, which may lie a little above the top label.
/// A step that is 0 or not finite gives 0.
int intervalsUpTo(double max, double bottom, double step, int limit);

}  // namespace widgets
