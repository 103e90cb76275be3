#include "standin/TlsServer.h"

#include "standin/Certificate.h"

#include <condition_variable>
#include <future>
#include <httplib.h>
#include <list>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace standin {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

/// A thread for each connection, so that held and idle ones never keep another waiting.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override
    {
        _threads.remove_if(
            [](auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _threads.push_back(std::async(std::launch::async, std::move(work)));
    }

    void shutdown() override { _threads.clear(); }

private:
    std::list<std::future<void>> _threads;
};

/// One TLS connection. It keeps the bytes of the exchange in both directions: the library's own view of a request has
/// its headers sorted and decoded, and a reply may have to be held back or cut short.
class Connection : public httplib::Stream {
public:
    Connection(SSL_CTX* context, int socket, int count) : number(count), _tls(SSL_new(context), SSL_free)
    {
        SSL_set_fd(_tls.get(), socket);
    }

    bool accept() { return SSL_accept(_tls.get()) == 1; }
    void close() { SSL_shutdown(_tls.get()); }
    bool resumed() const { return SSL_session_reused(_tls.get()) == 1; }

    bool send(std::string_view bytes)
    {
        return bytes.empty() || SSL_write(_tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    }

    ssize_t read(char* buffer, size_t size) override
    {
        send(std::exchange(output, {}));  // A "100 Continue" that the client is waiting for.
        const int count = SSL_read(_tls.get(), buffer, static_cast<int>(size));
        if (count > 0)
            input.append(buffer, static_cast<size_t>(count));
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        output.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return SSL_get_fd(_tls.get()); }

    const int number;
    std::string input;
    std::string output;
    HttpResponse response;
    int releasesBefore = 0;

private:
    std::shared_ptr<SSL> _tls;
};

thread_local Connection* currentConnection = nullptr;

Headers headersOf(const std::string& request)
{
    std::istringstream head(request.substr(0, request.find(END_OF_HEAD)));
    std::string line;
    std::getline(head, line);

    Headers headers;
    while (std::getline(head, line)) {
        if (line.ends_with('\r'))
            line.pop_back();
        const size_t colon = line.find(':');
        const size_t value = line.find_first_not_of(' ', colon + 1);
        headers.emplace_back(line.substr(0, colon), line.substr(std::min(value, line.size())));
    }
    return headers;
}

HttpRequest describe(const httplib::Request& request, const Connection& connection)
{
    const size_t mark = request.target.find('?');
    return {.method = request.method,
            .path = request.target.substr(0, mark),
            .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
            .headers = headersOf(connection.input),
            .body = request.body,
            .connection = connection.number,
            .resumed = connection.resumed()};
}

}  // namespace

class TlsServer::Listener : public httplib::Server {
public:
    Listener(TlsServer::Handler handler, const std::vector<std::string>& names, int fixedPort)
        : certificate(names)
        , _handler(std::move(handler))
        , _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
    {
        certificate.installIn(_context.get());
        const Server::Handler route = [this](const auto& request, auto& response) { answer(request, response); };
        Get(".*", route).Post(".*", route).Put(".*", route).Delete(".*", route);
        new_task_queue = [] { return std::make_unique<ConnectionThreads>().release(); };
        set_tcp_nodelay(true);
        // The default lets two servers share a port; this only lets a restarted one have its port back at once.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        port = fixedPort > 0 ? (bind_to_port(LOOPBACK, fixedPort) ? fixedPort : -1) : bind_to_any_port(LOOPBACK);
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error(fixedPort > 0 ? "Cannot listen on port " + std::to_string(fixedPort)
                                                   : "Cannot listen on the loopback address");
        // Only once the port is this server's, or a refused one would take the certificate file of the server there.
        if (fixedPort > 0)
            certificate.keepAs("korbalt-standin-" + std::to_string(fixedPort) + ".pem");
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running())  // Until then, stop() would do nothing.
            std::this_thread::yield();
    }

    ~Listener() override
    {
        change([this] {
            _closing = true;
            for (const int socket : _sockets)
                ::shutdown(socket, SHUT_RDWR);
        });
        stop();
        _thread.join();
    }

    std::vector<HttpRequest> requests()
    {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    int holding()
    {
        const std::lock_guard lock(_mutex);
        return static_cast<int>(_held.size());
    }

    /// Returns once every reply held before it is on its way.
    void release()
    {
        std::unique_lock lock(_mutex);
        const int release = ++_releases;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _closing || _held.empty() || *_held.begin() >= release; });
    }

    void forgetRequests()
    {
        change([this] { _requests.clear(); });
    }

    Certificate certificate;
    int port = 0;

private:
    void change(const std::function<void()>& action)
    {
        const std::lock_guard lock(_mutex);
        action();
        _changed.notify_all();
    }

    bool process_and_close_socket(socket_t socket) override
    {
        const timeval noLimit{};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &noLimit, sizeof noLimit);

        int number = 0;
        change([&] {
            _sockets.insert(socket);
            number = _closing ? 0 : ++_connections;
        });
        if (number > 0) {
            Connection connection(_context.get(), socket, number);
            if (connection.accept())
                serve(connection);
        }
        change([&] { _sockets.erase(socket); });
        return ::close(socket) == 0;
    }

    void serve(Connection& connection)
    {
        currentConnection = &connection;
        bool lastRequest = false;
        while (!lastRequest && process_request(connection, false, lastRequest, nullptr)) {
            if (!deliver(connection))
                return;
            connection.input.clear();
        }
        connection.close();
    }

    void answer(const httplib::Request& parsed, httplib::Response& reply)
    {
        Connection& connection = *currentConnection;
        const HttpRequest request = describe(parsed, connection);
        // Counted before the handler runs, which may be what tells a test that it can release.
        change([&] { connection.releasesBefore = _releases; });
        connection.response = callHandler(request);
        change([&] { _requests.push_back(request); });

        reply.status = connection.response.status;
        reply.headers.insert(connection.response.headers.begin(), connection.response.headers.end());
        reply.body = connection.response.body;
    }

    HttpResponse callHandler(const HttpRequest& request)
    {
        const std::lock_guard lock(_handlerMutex);
        try {
            return _handler(request);
        } catch (const std::exception& error) {
            return {.status = 500, .body = error.what()};
        }
    }

    /// False when the connection must end.
    bool deliver(Connection& connection)
    {
        const HttpResponse response = std::exchange(connection.response, {});
        const std::string reply = std::exchange(connection.output, {});
        const size_t body = reply.find(END_OF_HEAD) + END_OF_HEAD.size();

        if (response.delivery == Delivery::Held || response.delivery == Delivery::HeldThenCut) {
            std::unique_lock lock(_mutex);
            const auto held = _held.insert(connection.releasesBefore);
            _changed.wait(lock, [&] { return _closing || _releases != connection.releasesBefore; });
            _held.erase(held);
            _changed.notify_all();
        }
        if (response.delivery == Delivery::CutInBody)
            connection.send(reply.substr(0, (body + reply.size()) / 2));
        if (response.delivery == Delivery::Cut || response.delivery == Delivery::CutInBody ||
            response.delivery == Delivery::HeldThenCut)
            return false;

        const size_t atOnce = response.pace.count() > 0 ? body : reply.size();
        bool open = connection.send(reply.substr(0, atOnce));
        for (size_t next = atOnce; open && next < reply.size(); ++next)
            open = pause(response.pace) && connection.send(reply.substr(next, 1));
        return open;
    }

    /// False when the server is closing.
    bool pause(std::chrono::milliseconds time)
    {
        std::unique_lock lock(_mutex);
        return !_changed.wait_for(lock, time, [this] { return _closing; });
    }

    TlsServer::Handler _handler;
    std::mutex _handlerMutex;
    std::shared_ptr<SSL_CTX> _context;
    std::thread _thread;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<HttpRequest> _requests;
    std::set<int> _sockets;
    int _connections = 0;
    int _releases = 0;
    /// The number of releases before each reply that is being held.
    std::multiset<int> _held;
    bool _closing = false;
};

TlsServer::TlsServer(Handler handler, const std::vector<std::string>& certifiedNames, int fixedPort)
    : _listener(std::make_unique<Listener>(std::move(handler), certifiedNames, fixedPort))
{
}

TlsServer::~TlsServer() = default;

int TlsServer::port() const
{
    return _listener->port;
}

std::string TlsServer::host() const
{
    return "localhost:" + std::to_string(port());
}

std::string TlsServer::url(std::string_view path) const
{
    return "https://" + host() + std::string(path);
}

std::string TlsServer::caFile() const
{
    return _listener->certificate.file();
}

std::vector<HttpRequest> TlsServer::requests() const
{
    return _listener->requests();
}

int TlsServer::holding() const
{
    return _listener->holding();
}

void TlsServer::release()
{
    _listener->release();
}

void TlsServer::forgetRequests()
{
    _listener->forgetRequests();
}

}  // namespace standin
