#pragma once

#include "platform/Namespace.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
    enum class Method { GET, POST };

    static constexpr std::size_t DEFAULT_REPLY_LIMIT = 16 << 20;

    /// Only http and https.
    std::string url;
    Method method = Method::GET;
    std::string contentType{};
    std::string body{};
    std::vector<HttpHeader> headers{};

    /// Honoured for GET only: a POST is put on the wire exactly once.
    bool followRedirects = false;

    /// Bytes a second that a reply must bring on average over each idle time-out once it has begun, or it ends as
    /// when nothing comes: a line that trickles would hold the transfer for ever, while the slowest real network moves
    /// ten times as much.
    static constexpr double LEAST_RATE = 128;

    /// Milliseconds in which nothing is sent or received, on the program's clock. It is also the span over which
    /// `LEAST_RATE` is judged.
    double idleTimeout = 60000;
    std::size_t replyLimit = DEFAULT_REPLY_LIMIT;
};

struct HttpResponse {
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }

    /// The values of all headers of that name, whatever its case, in their order.
    std::vector<std::string> headerValues(std::string_view name) const;
};

struct HttpFailure {
    enum class Kind { BAD_REQUEST, CONNECTION, TIMEOUT, SECURITY, TOO_LARGE };

    Kind kind = Kind::CONNECTION;

    /// A sentence for the user. It holds no body, header or address.
    std::string text;

    /// Whether the request may have reached the server. It surely did not when the failure came before any of it was
    /// written: no connection, or no secure one.
    bool requestSent = true;
};

/// One asynchronous HTTP exchange, with no cookies and no cache. Certificates and names are always verified.
/// It ends with its last owner, and nothing is reported after that or after `cancel`.
class HttpTransfer : public Object {
public:
    /// All are guarded calls from the event loop, never from `construct`. Exactly one of the last two is made; a reply
    /// with an error status completes.
    struct Callbacks {
        std::function<void(const HttpResponse&)> headers{};
        std::function<void(const HttpResponse&)> completed{};
        std::function<void(const HttpFailure&)> failed{};
    };

    HttpTransfer();
    ~HttpTransfer() override;

    /// Starts the transfer.
    void construct(HttpRequest request, Callbacks callbacks);

    void cancel();
    bool running() const;

    /// How many transfers are running in the whole program.
    static int inFlight();
    /// Their requests, oldest first, as they went out.
    static std::vector<HttpRequest> requestsInFlight();

private:
    class Exchange;

    std::unique_ptr<Exchange> _exchange;
};

}  // namespace platform
