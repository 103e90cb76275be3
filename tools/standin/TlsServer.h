#pragma once

#include "standin/Http.h"

#include <functional>
#include <memory>

namespace standin {

/// An HTTPS server on a loopback port, with a certificate of its own. It serves from construction to destruction on
/// threads of its own and records every request. All operations may be called from any thread.
class TlsServer {
public:
    /// Runs on a server thread, one call at a time. What it throws is answered with status 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// On a free port, or on the one given. On a given port the certificate lies in a file named after the port, which
    /// the next server on that port takes over, so that a client that trusts it can reach the server after a restart.
    explicit TlsServer(Handler handler, const std::vector<std::string>& certifiedNames = {"localhost", "127.0.0.1"},
                       int fixedPort = 0);
    ~TlsServer();

    int port() const;
    /// "localhost:PORT"
    std::string host() const;
    /// "https://localhost:PORT" followed by the path.
    std::string url(std::string_view path = "/") const;
    /// The certificate that a client must trust.
    std::string caFile() const;

    /// The requests that the handler has answered so far, the held ones too.
    std::vector<HttpRequest> requests() const;
    /// How many replies are being held now, their requests received and carried out.
    int holding() const;
    /// Sends the replies that are being held, and returns once they are on their way.
    void release();
    /// Forgets the requests recorded so far.
    void forgetRequests();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace standin
