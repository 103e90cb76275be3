#pragma once

#include "platform/display/Effects.h"

#include <QImage>

#include <vector>

namespace platform {

/// How far from a point the filters together can carry its influence, in the filtered object's units.
double spreadOf(const std::vector<Filter>& filters);

/// The same in device pixels, for an object shown at that scale.
int pixelSpreadOf(const std::vector<Filter>& filters, double scale);

/// What lies outside the image counts as transparent.
void applyFilters(QImage& image, const std::vector<Filter>& filters, double scale);

}  // namespace platform
