#pragma once

#include "drive/Driver.h"
#include "platform/time/Clock.h"
#include "support/EventLog.h"
#include "support/Printing.h"
#include "zorcomponents/lists/UIList.h"

#include <cmath>
#include <optional>

namespace support {

using namespace zorcomponents;

/// A list that fills a screen of 360 by 640, with its click events logged.
template <class List>
class ListFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    /// A renderer whose rows are 40 apart.
    static constexpr const char* ROW = "<label id='label' height='24'/>";

    /// Records labelled "0", "1" and so on.
    static Value numbered(int count)
    {
        const Value records = Value::list();
        for (int i = 0; i < count; ++i)
            records.append(Value::record({{"label", std::to_string(i)}}));
        return records;
    }

    void openTag(const std::string& tag, const std::string& attributes, const std::string& children, const Value& data)
    {
        drive::openLayout(*driver.stage(), "<" + tag + " id='list' " + attributes + ">" + children + "</" + tag + ">");
        list = driver.find<List>("list");
        if (!data.isNone())
            list->data(data);
        log.emplace(list, std::initializer_list<std::string_view>{"clickStart", "clicked", "listClickedEnd",
                                                                  "listClickCancel", "longClick", "pullRefresh",
                                                                  "headingClicked"});
    }

    /// A still touch of that many frames.
    void press(Point at, int frames = 10) { driver.drag(at, at, frames); }

    /// The highlight's box in the content.
    Rect highlight() const
    {
        const auto content = list->pages().front();
        return content->getChildAt(0)->getBounds(content);
    }

    drive::Driver driver;
    Ref<List> list;
    std::optional<EventLog> log;
};

}  // namespace support
