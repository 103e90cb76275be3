/*
 * Joins libcurl's multi interface to Qt's event loop. Through onSocket and onTimeout libcurl says
 * which sockets and what delay it waits for; notifiers and a timer then call act, which moves the
 * transfers on and calls Finished for those that are done. Reports take a second path: post queues
 * them, and deliverReports runs them from a zero timer unless they are held. Adding a transfer
 * needs curl() to be non-null.
 */
#include "platform/net/private/HttpClient.h"

#include "base/Guard.h"

#include <optional>

namespace platform {

namespace {

struct State {
    std::optional<HttpClient> client;
};

}  // namespace

HttpClient::HttpClient() : _curl(Curl::library())
{
    _timeout.setSingleShot(true);
    _timeout.setTimerType(Qt::PreciseTimer);
    _timeout.callOnTimeout([this] { act(CURL_SOCKET_TIMEOUT, 0); });
    _delivery.setSingleShot(true);
    _delivery.callOnTimeout([this] { deliverReports(); });
    if (!_curl)
        return;

    _curl->globalInit(CURL_GLOBAL_DEFAULT);

    _multi = _curl->multiInit();
    _curl->multiSetopt(_multi, CURLMOPT_SOCKETFUNCTION, &HttpClient::onSocket);
    _curl->multiSetopt(_multi, CURLMOPT_SOCKETDATA, this);
    _curl->multiSetopt(_multi, CURLMOPT_TIMERFUNCTION, &HttpClient::onTimeout);
    _curl->multiSetopt(_multi, CURLMOPT_TIMERDATA, this);

    _tlsSessions = _curl->shareInit();
    _curl->shareSetopt(_tlsSessions, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

HttpClient& HttpClient::instance()
{
    // The client is built in place, since libcurl and the timers keep its address.
    auto& client = classWide<State>().client;
    if (!client)
        client.emplace();
    return *client;
}

HttpClient* HttpClient::started()
{
    auto& client = classWide<State>().client;
    return client ? &*client : nullptr;
}

void HttpClient::add(CURL* transfer, Finished finished)
{
    _curl->easySetopt(transfer, CURLOPT_SHARE, _tlsSessions);
    _transfers[transfer] = std::move(finished);
    _curl->multiAddHandle(_multi, transfer);
}

void HttpClient::remove(CURL* transfer)
{
    // A transfer that is no longer listed, as after act has finished it, is left alone, so a
    // second removal does no harm.
    if (_transfers.erase(transfer) > 0)
        _curl->multiRemoveHandle(_multi, transfer);
}

void HttpClient::post(std::function<void()> report)
{
    _reports.push_back(std::move(report));
    // Setting the unchanged state again starts the delivery timer if reports are not held.
    holdReports(_held);
}

void HttpClient::holdReports(bool held)
{
    _held = held;
    if (!_held && !_reports.empty())
        _delivery.start(0);
}

void HttpClient::deliverReports()
{
    // The hold may have come after the timer was started; the queue then waits until
    // holdReports(false) starts it anew.
    if (_held)
        return;
    // The queue is emptied first, so a report that posts another adds to a new queue and does not
    // disturb this loop.
    for (const auto& report : std::exchange(_reports, {})) {
        guarded(report);
        ++_progress;
    }
}

int HttpClient::onSocket(CURL*, curl_socket_t socket, int wanted, void* client, void*)
{
    auto& self = *static_cast<HttpClient*>(client);
    Watch& watch = self._watches[socket];
    // CURL_POLL_REMOVE matches none of these tests, so it switches both notifiers off.
    self.watch(watch.reading, socket, QSocketNotifier::Read, wanted == CURL_POLL_IN || wanted == CURL_POLL_INOUT);
    self.watch(watch.writing, socket, QSocketNotifier::Write, wanted == CURL_POLL_OUT || wanted == CURL_POLL_INOUT);
    return 0;
}

int HttpClient::onTimeout(CURLM*, long milliseconds, void* client)
{
    QTimer& timeout = static_cast<HttpClient*>(client)->_timeout;
    // libcurl passes -1 to cancel the timer. A delay of 0 fires on a later turn of the event loop,
    // not inside this callback.
    if (milliseconds < 0)
        timeout.stop();
    else
        timeout.start(std::chrono::milliseconds(milliseconds));
    return 0;
}

// Notifiers are only ever switched off: one may be in the middle of its signal, and socket numbers come round again.
void HttpClient::watch(std::unique_ptr<QSocketNotifier>& notifier, curl_socket_t socket, QSocketNotifier::Type type,
                       bool wanted)
{
    if (!notifier && wanted) {
        const int readiness = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
        notifier = std::make_unique<QSocketNotifier>(socket, type);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [=, this] { act(socket, readiness); });
    }
    if (notifier)
        notifier->setEnabled(wanted);
}

void HttpClient::act(curl_socket_t socket, int readiness)
{
    int count = 0;
    _curl->multiSocketAction(_multi, socket, readiness, &count);
    // The library's own timers run also while nothing moves.
    if (socket != CURL_SOCKET_TIMEOUT)
        ++_progress;

    while (const CURLMsg* message = _curl->multiInfoRead(_multi, &count)) {
        // Result and callback are copied first, because remove ends the message's life and erases
        // the map entry. The callback comes last, when the transfer is out of libcurl's hands and
        // can be cleaned up.
        const CURLcode result = message->data.result;
        const Finished finished = _transfers[message->easy_handle];
        remove(message->easy_handle);
        finished(result);
    }
}

}  // namespace platform
