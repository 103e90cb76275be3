#pragma once

#include "drive/Driver.h"
#include "support/Printing.h"
#include "views/Namespace.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace views {

/// The client's pages with no controller behind them: what the screens send is only recorded.
class Screens : public ::testing::Test {
protected:
    using Texts = std::vector<std::string>;

    /// Builds the pages and shows the data screen.
    void open(const Device& device = {});

    /// Taps, and lets the timers and slides that follow run out.
    void tap(Point point);
    void tap(std::string_view id);

    /// The events sent on the screen since the last call.
    Texts sent() { return std::exchange(_sent, {}); }

    std::unique_ptr<drive::Driver> _driver;
    Ref<Sprite> _screen;

private:
    Texts _sent;
};

}  // namespace views
