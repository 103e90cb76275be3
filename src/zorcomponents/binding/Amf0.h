#pragma once

#include "base/Value.h"
#include "zorcomponents/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcomponents {

/// Remote calls in version 0 of AMF: one message to a packet, carried by an HTTP POST.
class Amf0 {
public:
    Amf0() = delete;

    static constexpr std::string_view CONTENT_TYPE = "application/x-amf";

    /// The packet that calls a method with a list of arguments.
    static std::string encodeCall(std::string_view method, const Value& arguments);

    /// The result in a reply packet; nothing for a fault or a packet that is broken. A date reads as its milliseconds,
    /// and a reference to an object that contains it as none.
    static std::optional<Value> decodeResult(std::string_view packet);
};

}  // namespace zorcomponents
