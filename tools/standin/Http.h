#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// A request as it was on the wire.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;  ///< Without the "?", not decoded.
    Headers headers;    ///< In the order and the spelling they were sent in.
    std::string body;
    int connection = 0;    ///< Counts the server's connections from 1.
    bool resumed = false;  ///< The connection resumed an earlier TLS session.

    /// The first header of that name, in any letter case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class Delivery {
    Whole,
    Cut,          ///< The connection closes before the first byte of the reply.
    CutInBody,    ///< The connection closes half way through the body.
    Held,         ///< Nothing is sent until the server is told to release it.
    HeldThenCut,  ///< As `Held`, then the connection closes without a reply, as a gateway that gave up waiting.
};

struct HttpResponse {
    int status = 200;
    Headers headers{};
    std::string body{};
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds pace{};  ///< A pause before each byte of the body.
};

}  // namespace standin
