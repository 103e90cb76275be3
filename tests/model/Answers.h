#pragma once

#include "base/Json.h"
#include "model/transport/ServerRequestQueue.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace model {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// JSON written with apostrophes for quotes, and backquotes for quotes inside a text.
inline std::string json(std::string_view text)
{
    std::string result;
    for (const char character : text)
        result += character == '\'' ? "\"" : character == '`' ? "\\\"" : std::string(1, character);
    return result;
}

inline Value parsed(std::string_view text)
{
    return parseJson(json(text)).value();
}

inline std::string replyWith(std::string_view data, std::string_view id = "ID")
{
    return json("{'responses':[{'msgId':'" + std::string(id) + "','data':" + std::string(data) + "}]}");
}

/// A request without a queue that has been handed that payload.
template <class Request, class... Arguments>
Ref<Request> answered(std::string_view data, Arguments... arguments)
{
    auto request = make<Request>(nullptr, arguments...);
    request->dataString(replyWith(data));
    return request;
}

}  // namespace model
