#pragma once

#include "base/EventDispatcher.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace support {

/// Notes the events of some types that are heard on an object, for as long as it lives.
class EventLog {
public:
    EventLog(base::EventDispatcher* source, std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types) {
            source->addEventListener(type, _listener.get(), [this](const base::Event& event) {
                _heard += (_heard.empty() ? "" : " ") + event.type();
            });
        }
    }

    /// The types heard since the last call, parted by blanks.
    std::string take() { return std::exchange(_heard, {}); }

private:
    base::Ref<base::Object> _listener = base::make<base::Object>();
    std::string _heard;
};

}  // namespace support
