#pragma once

#include "platform/system/Device.h"

#include <string>

/// The table that is scrolled by us and by the peer alike. Sizes are in layout units.
namespace bench {

inline constexpr int SCALE = 3;
inline constexpr double DPI = SCALE * platform::Device::REFERENCE_DPI;
inline constexpr platform::Device PHONE{1080, 1920, DPI};

inline constexpr int COLUMNS = 20;
inline constexpr int COLUMN_WIDTH = 60;
inline constexpr int ROW_HEIGHT = 24;
inline constexpr int FONT_SIZE = 14;
inline constexpr const char* FACE = "Liberation Sans";

std::string cellText(int row, int column);

/// How far the table is scrolled in a frame, in device pixels: down and up again at the speed of a brisk drag, over a
/// range that 100 rows allow.
int scrollOffset(long long frame);

}  // namespace bench
