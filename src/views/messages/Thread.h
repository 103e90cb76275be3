#pragma once

#include "base/Value.h"
#include "platform/display/Sprite.h"
#include "views/Namespace.h"

#include <string>
#include <string_view>

namespace views {

/// One page of a forum thread on the message page, with buttons for the pages before and after it.
class Thread {
public:
    Thread() = delete;

    // Sent on the screen.
    static constexpr std::string_view PAGE_UP = "threadUp";
    static constexpr std::string_view PAGE_DOWN = "threadDown";

    static void construct(Sprite* screen);

    /// The title is plain text. The result set has `pageNumber`, counted from 1, and `totalNumPages`.
    static void setThreadData(std::string_view title, const Value& rows, const Value& resultSet);
    static void pageinatedResultSet(const Value& resultSet);

    static int pageNumber();
    static std::string title();

    /// The message that was tapped last.
    static std::string id();

    static bool isThread();

    /// Does nothing unless a thread is showing.
    static void goBack();
    static void positionPageButtons();
};

}  // namespace views
