#pragma once

#include "platform/Namespace.h"

#include "platform/net/private/Libraries.h"

#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace platform {

/// Moves all transfers on from the event loop, and hands their reports to the program outside the library's callbacks.
/// It starts with the first transfer, and loads the HTTP library then.
class HttpClient {
public:
    using Finished = std::function<void(CURLcode)>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& instance();

    /// The client if a transfer has started it, else null.
    static HttpClient* started();

    /// The library's functions; null when it cannot be loaded, and no transfer can be added.
    const Curl* curl() const { return _curl; }

    void add(CURL* transfer, Finished finished);
    void remove(CURL* transfer);

    /// Runs a report from the event loop, after those posted before it.
    void post(std::function<void()> report);

    /// While reports are held the transfers go on, but the program hears nothing of them.
    void holdReports(bool held);

    /// Counts the moments at which a socket of a transfer was ready or a report reached the program, so that a waiter
    /// can tell a slow transfer from one that is stuck.
    long long progress() const { return _progress; }

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    static int onSocket(CURL*, curl_socket_t socket, int wanted, void* client, void*);
    static int onTimeout(CURLM*, long milliseconds, void* client);

    void watch(std::unique_ptr<QSocketNotifier>& notifier, curl_socket_t socket, QSocketNotifier::Type type,
               bool wanted);
    void act(curl_socket_t socket, int readiness);
    void deliverReports();

    const Curl* _curl;
    CURLM* _multi = nullptr;
    CURLSH* _tlsSessions = nullptr;
    std::map<CURL*, Finished> _transfers;
    std::map<curl_socket_t, Watch> _watches;
    std::deque<std::function<void()>> _reports;
    bool _held = false;
    long long _progress = 0;
    QTimer _timeout;
    QTimer _delivery;
};

}  // namespace platform
