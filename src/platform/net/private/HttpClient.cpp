#include "platform/net/private/HttpClient.h"

#include "base/Guard.h"

namespace platform {

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);

    _multi = curl_multi_init();
    curl_multi_setopt(_multi, CURLMOPT_SOCKETFUNCTION, &HttpClient::onSocket);
    curl_multi_setopt(_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(_multi, CURLMOPT_TIMERFUNCTION, &HttpClient::onTimeout);
    curl_multi_setopt(_multi, CURLMOPT_TIMERDATA, this);

    _tlsSessions = curl_share_init();
    curl_share_setopt(_tlsSessions, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);

    _timeout.setSingleShot(true);
    _timeout.setTimerType(Qt::PreciseTimer);
    _timeout.callOnTimeout([this] { act(CURL_SOCKET_TIMEOUT, 0); });
    _delivery.setSingleShot(true);
    _delivery.callOnTimeout([this] { deliverReports(); });
}

void HttpClient::add(CURL* transfer, Finished finished)
{
    curl_easy_setopt(transfer, CURLOPT_SHARE, _tlsSessions);
    _transfers[transfer] = std::move(finished);
    curl_multi_add_handle(_multi, transfer);
}

void HttpClient::remove(CURL* transfer)
{
    if (_transfers.erase(transfer) > 0)
        curl_multi_remove_handle(_multi, transfer);
}

void HttpClient::post(std::function<void()> report)
{
    _reports.push_back(std::move(report));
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
    if (_held)
        return;
    for (const auto& report : std::exchange(_reports, {}))
        guarded(report);
}

int HttpClient::onSocket(CURL*, curl_socket_t socket, int wanted, void* client, void*)
{
    auto& self = *static_cast<HttpClient*>(client);
    Watch& watch = self._watches[socket];
    self.watch(watch.reading, socket, QSocketNotifier::Read, wanted == CURL_POLL_IN || wanted == CURL_POLL_INOUT);
    self.watch(watch.writing, socket, QSocketNotifier::Write, wanted == CURL_POLL_OUT || wanted == CURL_POLL_INOUT);
    return 0;
}

int HttpClient::onTimeout(CURLM*, long milliseconds, void* client)
{
    QTimer& timeout = static_cast<HttpClient*>(client)->_timeout;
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
    curl_multi_socket_action(_multi, socket, readiness, &count);

    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const CURLcode result = message->data.result;
        const Finished finished = _transfers[message->easy_handle];
        remove(message->easy_handle);
        finished(result);
    }
}

}  // namespace platform
