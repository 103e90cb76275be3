#pragma once

#include "base/Text.h"
#include "standin/TlsServer.h"

#include <cstdlib>
#include <map>

namespace support {

/// A trusted loopback server with a fixed reply for each path, and status 404 for any other.
class WebSite : public standin::TlsServer {
public:
    explicit WebSite(std::map<std::string, standin::HttpResponse> replies)
        : TlsServer([replies = std::move(replies)](const standin::HttpRequest& request) {
            const auto reply = replies.find(request.path);
            return reply == replies.end() ? standin::HttpResponse{.status = 404} : reply->second;
        })
    {
        setenv("KORBALT_CA_FILE", caFile().c_str(), 1);
    }

    /// The layout with each "SITE" replaced by the server's address.
    std::string addressed(std::string_view layout) const { return base::replaceAll(layout, "SITE", url("")); }
};

}  // namespace support
