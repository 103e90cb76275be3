/*
 * Carries out one HTTP request through libcurl and hands the reply or a failure to the caller's
 * callbacks. `construct` creates the exchange and starts it. The library's callbacks then gather
 * status, headers and body in `_response`, while two timers watch for silence and for a trickle.
 * Success, refusal and time-out all meet in `finish`, which detaches the handle and posts the last
 * report; that posted call destroys the exchange before it calls back. A class-wide list points at
 * the request of each living exchange, so an exchange must enter and leave it with its own
 * lifetime.
 */
#include "platform/net/HttpTransfer.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/net/Url.h"
#include "platform/net/private/HttpClient.h"
#include "platform/system/Settings.h"
#include "platform/time/Timer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

constexpr long MOST_REDIRECTS = 5;
// In bytes, 262144, counted over the header lines of all replies in a redirect chain, since a new
// status line does not reset `_headerBytes`.
constexpr std::size_t HEADER_LIMIT = 256 << 10;

struct State {
    /// The requests of the transfers running, oldest first; each is its exchange's own.
    std::vector<const HttpRequest*> inFlight;
};

using Kind = HttpFailure::Kind;

std::string textOf(Kind kind)
{
    switch (kind) {
    case Kind::BAD_REQUEST:
        return "The address or a header of the request is not valid.";
    case Kind::TIMEOUT:
        return "The server took too long to answer.";
    case Kind::SECURITY:
        return "The server's certificate could not be verified.";
    case Kind::TOO_LARGE:
        return "The server's reply is too large.";
    case Kind::CONNECTION:
        break;
    }
    return "The connection to the server failed.";
}

HttpFailure failureOf(Kind kind, bool requestSent)
{
    return {kind, textOf(kind), requestSent};
}

// `CURLE_WRITE_ERROR` means too large here because `onHeader` and `onBody` refuse data, by
// returning 0, just when a limit is passed.
Kind kindOf(CURLcode result)
{
    switch (result) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Kind::BAD_REQUEST;
    case CURLE_OPERATION_TIMEDOUT:
        return Kind::TIMEOUT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return Kind::SECURITY;
    case CURLE_WRITE_ERROR:
        return Kind::TOO_LARGE;
    default:
        return Kind::CONNECTION;
    }
}

bool fitsOnOneLine(const HttpHeader& header)
{
    // The explicit length of 3 keeps the NUL in the set of characters sought; a plain literal
    // would end before it. A line break let through would start a further header in the request.
    return (header.name + header.value).find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

struct HandleCleanup {
    void operator()(CURL* handle) const { Curl::library()->easyCleanup(handle); }
};

struct ListCleanup {
    void operator()(curl_slist* list) const { Curl::library()->slistFreeAll(list); }
};

QByteArray contentsOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The roots that the settings add, read at every transfer: a file too large to hold only roots, or one that is no
/// plain file (a device that never ends), adds none and is not read.
QByteArray extraRootsIn(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    QFile file(info.filePath());
    constexpr auto LIMIT = static_cast<qint64>(Settings::CA_FILE_LIMIT);
    if (!info.isFile() || info.size() > LIMIT || !file.open(QIODevice::ReadOnly)) {
        // A missing file adds nothing silently; the trace is for one that exists but cannot be
        // used.
        if (info.exists())
            trace("The file of trusted roots of the settings is not a plain file of at most 1 MiB, and adds none");
        return {};
    }
    // Asks for one byte more than allowed, so a file that grew after the size check shows itself
    // and adds nothing, rather than being cut off in the middle of a certificate.
    QByteArray roots = file.read(LIMIT + 1);
    return roots.size() > LIMIT ? QByteArray() : roots;
}

}  // namespace

/// The library's side of a transfer. It reports through its owner, so a report that outlives the transfer is dropped.
class HttpTransfer::Exchange {
public:
    Exchange(HttpTransfer& owner, HttpRequest request, Callbacks callbacks);
    ~Exchange();

    void start();

private:
    template <class Setting>
    void set(CURLoption option, Setting value)
    {
        _curl->easySetopt(_handle.get(), option, value);
    }

    void setMethod();
    void setHeaders();
    void trustExtraRoot();

    static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, void* exchange);
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* exchange);
    static int onProgress(void* exchange, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    void readHeaderLine(std::string_view line);
    void reportHeaders();
    void watch();
    void received(std::size_t count);
    void judgePace();
    void finish(std::optional<Kind> failure);

    Weak<HttpTransfer> _owner;
    HttpRequest _request;
    Callbacks _callbacks;
    HttpResponse _response;
    std::size_t _headerBytes = 0;
    curl_off_t _bytesMoved = 0;
    std::size_t _received = 0;
    std::size_t _receivedBefore = 0;
    bool _headersReported = false;
    Ref<Timer> _idle;
    Ref<Timer> _pace;
    const Curl* _curl = nullptr;
    // Declared before `_handle`, and so destroyed after it: the library does not copy this list,
    // and the handle points at it until cleaned up.
    std::unique_ptr<curl_slist, ListCleanup> _headerLines;
    std::unique_ptr<CURL, HandleCleanup> _handle;
};

HttpTransfer::Exchange::Exchange(HttpTransfer& owner, HttpRequest request, Callbacks callbacks)
    : _owner(&owner)
    , _request(std::move(request))
    , _callbacks(std::move(callbacks))
{
    // Put in before the request is listed, so `requestsInFlight` shows this header too.
    if (!_request.contentType.empty())
        _request.headers.insert(_request.headers.begin(), {"Content-Type", _request.contentType});
    // The list keeps a bare pointer into this object, which holds good because the exchange stays
    // in place on the heap and its destructor erases the entry.
    classWide<State>().inFlight.push_back(&_request);
    watch();
}

HttpTransfer::Exchange::~Exchange()
{
    std::erase(classWide<State>().inFlight, &_request);
    // The handle must leave the client while it is still valid; the members, the handle among
    // them, are destroyed only after this body.
    HttpClient::instance().remove(_handle.get());
}

void HttpTransfer::Exchange::start()
{
    HttpClient& client = HttpClient::instance();
    // Checked before a handle exists, so a bad request never touches the network and is reported
    // with `requestSent` false.
    if (!isWebAddress(_request.url) || !std::ranges::all_of(_request.headers, fitsOnOneLine))
        return finish(Kind::BAD_REQUEST);
    _curl = client.curl();
    if (!_curl)
        return finish(Kind::CONNECTION);

    _handle.reset(_curl->easyInit());
    set(CURLOPT_URL, replaceAll(_request.url, " ", "%20").c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HEADERFUNCTION, &Exchange::onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &Exchange::onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    setMethod();
    setHeaders();
    trustExtraRoot();

    // Started before the handle is added, so the time spent connecting counts as idle time too.
    _idle->start();
    client.add(_handle.get(),
               [this](CURLcode result) { finish(result == CURLE_OK ? std::nullopt : std::optional(kindOf(result))); });
}

void HttpTransfer::Exchange::setMethod()
{
    if (_request.method == HttpRequest::Method::GET) {
        set(CURLOPT_FOLLOWLOCATION, _request.followRedirects ? 1L : 0L);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        // A POST never gets the redirect options, and the library follows none by default, so a
        // 3xx answer to it completes as an ordinary reply.
        return;
    }

    // The library sends a request again when a reused connection dies or an HTTP/2 stream is refused.
    set(CURLOPT_FRESH_CONNECT, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    set(CURLOPT_POSTFIELDS, _request.body.data());
}

void HttpTransfer::Exchange::setHeaders()
{
    // A name with no value stops the library from adding its own `Expect` header, which would make
    // a larger POST wait for an interim reply. It also gives the list its head, so later appends
    // leave `_headerLines` pointing at the right node.
    _headerLines.reset(_curl->slistAppend(nullptr, "Expect:"));
    for (const HttpHeader& header : _request.headers)
        _curl->slistAppend(_headerLines.get(), (header.name + ": " + header.value).c_str());
    set(CURLOPT_HTTPHEADER, _headerLines.get());
}

void HttpTransfer::Exchange::trustExtraRoot()
{
    const std::string file = Settings::value(Settings::CA_FILE);
    if (file.empty())
        return;

    // Given roots replace the system's bundle but not its folder of roots; without such a folder the bundle is added.
    const char* folder = nullptr;
    const char* bundle = nullptr;
    _curl->easyGetinfo(_handle.get(), CURLINFO_CAPATH, &folder);
    _curl->easyGetinfo(_handle.get(), CURLINFO_CAINFO, &bundle);

    QByteArray roots = extraRootsIn(file);
    // The line break keeps the last line of the added roots apart from the first line of the
    // bundle when their file does not end in one.
    if (!folder && bundle)
        roots += "\n" + contentsOf(bundle);
    // `roots` is local, so the library has to take its own copy.
    curl_blob blob{roots.data(), static_cast<std::size_t>(roots.size()), CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &blob);
}

/// Both follow the program's clock, which the driver moves only when told.
void HttpTransfer::Exchange::watch()
{
    _idle = make<Timer>(_request.idleTimeout, 1);
    _idle->addEventListener(Timer::COMPLETE, [this] { finish(Kind::TIMEOUT); });
    _pace = make<Timer>(_request.idleTimeout);
    _pace->addEventListener(Timer::TICK, [this] { judgePace(); });
}

/// The pace is judged from the reply's first byte: until then the server may take its time, as long as the idle
/// time-out allows.
void HttpTransfer::Exchange::received(std::size_t count)
{
    _idle->restart();
    _received += count;
    _pace->start();
}

void HttpTransfer::Exchange::judgePace()
{
    // With the default time-out of 60000 ms this is 128 * 60000 / 1000 = 7680 bytes a span. If the
    // total stands at 10000 at the first tick and 15000 at the second, the first passes and the
    // second, with 5000, ends the transfer.
    const double least = HttpRequest::LEAST_RATE * _request.idleTimeout / 1000;
    if (static_cast<double>(_received - std::exchange(_receivedBefore, _received)) < least)
        finish(Kind::TIMEOUT);
}

std::size_t HttpTransfer::Exchange::onHeader(char* bytes, std::size_t, std::size_t count, void* exchange)
{
    auto& self = *static_cast<Exchange*>(exchange);
    self.received(count);
    self._headerBytes += count;
    // Returning fewer bytes than were given makes the library abort with a write error.
    if (self._headerBytes > HEADER_LIMIT)
        return 0;
    self.readHeaderLine(trimmed({bytes, count}));
    return count;
}

std::size_t HttpTransfer::Exchange::onBody(char* bytes, std::size_t, std::size_t count, void* exchange)
{
    auto& self = *static_cast<Exchange*>(exchange);
    self.received(count);
    // Comes before the append, so the headers callback sees a response whose body is still empty.
    self.reportHeaders();
    // Tested before appending, so the body never grows past the limit; a reply of exactly
    // `replyLimit` bytes is accepted.
    if (self._response.body.size() + count > self._request.replyLimit)
        return 0;
    self._response.body.append(bytes, count);
    return count;
}

int HttpTransfer::Exchange::onProgress(void* exchange, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto& self = *static_cast<Exchange*>(exchange);
    // The library also calls this while nothing moves, so only a changed total restarts the idle
    // timer. This is what keeps a long upload alive, as sent bytes never pass through `received`.
    if (std::exchange(self._bytesMoved, received + sent) != received + sent)
        self._idle->restart();
    return 0;
}

void HttpTransfer::Exchange::readHeaderLine(std::string_view line)
{
    // Each status line starts afresh: only the reply after the last redirect counts.
    if (line.starts_with("HTTP/")) {
        _response = {};
        // For "HTTP/1.1 404 Not Found" the text after the first space is "404 Not Found", which
        // gives 404.
        _response.status = toInt32(leadingInteger(line.substr(line.find(' ') + 1)));
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon only, so a value such as "10:20" stays whole. The blank line
        // that ends the headers has no colon and is skipped.
        _response.headers.push_back({std::string(line.substr(0, colon)), std::string(trimmed(line.substr(colon + 1)))});
    }
}

void HttpTransfer::Exchange::reportHeaders()
{
    if (std::exchange(_headersReported, true) || !_callbacks.headers)
        return;
    HttpClient::instance().post([owner = _owner, report = _callbacks.headers, response = _response] {
        if (const Ref<HttpTransfer> transfer = owner.lock(); transfer && transfer->running())
            report(response);
    });
}

void HttpTransfer::Exchange::finish(std::optional<Kind> failure)
{
    // Detaching the handle and stopping both timers comes first, so that no second ending follows.
    // The exchange itself lives on, and counts as running, until the posted call below.
    HttpClient::instance().remove(_handle.get());
    _idle->stop();
    _pace->stop();
    // A reply without a body never reached `onBody`, so its headers are reported here, before
    // `_response` is moved away.
    if (!failure)
        reportHeaders();

    // Stays 0 when no handle was made or nothing was written; it is read now because the handle
    // dies with the exchange.
    long written = 0;
    if (_handle)
        _curl->easyGetinfo(_handle.get(), CURLINFO_REQUEST_SIZE, &written);
    HttpClient::instance().post(
        [owner = _owner, callbacks = _callbacks, response = std::move(_response), failure, sent = written > 0] {
            // The lock keeps the transfer alive during the callbacks, even if one of them drops
            // the last other owner.
            const Ref<HttpTransfer> transfer = owner.lock();
            if (!transfer || !transfer->running())
                return;
            // Destroys the exchange, so `running` is already false inside the callbacks; whatever
            // they need was therefore captured by value.
            transfer->cancel();
            if (failure && callbacks.failed)
                callbacks.failed(failureOf(*failure, sent));
            else if (!failure && callbacks.completed)
                callbacks.completed(response);
        });
}

std::vector<std::string> HttpResponse::headerValues(std::string_view name) const
{
    std::vector<std::string> values;
    for (const HttpHeader& header : headers) {
        if (equalsIgnoringCase(header.name, name))
            values.push_back(header.value);
    }
    return values;
}

// Defined here, where `Exchange` is complete, as `unique_ptr` needs that to destroy it.
HttpTransfer::HttpTransfer() = default;
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::construct(HttpRequest request, Callbacks callbacks)
{
    _exchange = std::make_unique<Exchange>(*this, std::move(request), std::move(callbacks));
    // Started only once `_exchange` is set: the report of an early failure is dropped unless
    // `running` is true.
    _exchange->start();
}

void HttpTransfer::cancel()
{
    _exchange.reset();
}

bool HttpTransfer::running() const
{
    return _exchange != nullptr;
}

int HttpTransfer::inFlight()
{
    return countOf(classWide<State>().inFlight);
}

// Returns copies, since the listed pointers are good only while their exchanges live.
std::vector<HttpRequest> HttpTransfer::requestsInFlight()
{
    std::vector<HttpRequest> requests;
    for (const HttpRequest* request : classWide<State>().inFlight)
        requests.push_back(*request);
    return requests;
}

}  // namespace platform
