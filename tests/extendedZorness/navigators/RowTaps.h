#pragma once

#include "drive/Driver.h"
#include "extendedZorness/Namespace.h"
#include "platform/text/TextField.h"

#include <string_view>

namespace extendedZorness {

/// A finger on the row that shows the text, still for two frames and then lifted, as a list takes a tap; the clock
/// stops there.
inline void tapRow(drive::Driver& driver, std::string_view text)
{
    const Point centre = drive::Driver::centreOf(driver.findText(text));
    driver.down(centre.x, centre.y);
    driver.frames(2);
    driver.up(centre.x, centre.y);
}

}  // namespace extendedZorness
