/*
 * Posts a request body over HTTPS and follows it through redirects, cookies, empty replies and
 * failures. A start seals the body, query, session and kind of request in `_outgoing`, so aiming
 * the request anew does not alter a change on its way. The status is handled first and may move
 * the host; the finished reply then goes to `onComplete` or is sent again by `reissue`. `complete`
 * and `fail` both pass through `endStart`, which clears the sealed state and tells the queue
 * before any event goes out. The choice of host is shared by all requests.
 */
#include "model/transport/ServerRequest.h"

#include "base/ClassWide.h"
#include "base/Guard.h"
#include "base/Text.h"
#include "model/transport/ServerRequestQueue.h"
#include "model/transport/Session.h"
#include "platform/net/Url.h"
#include "platform/system/Device.h"
#include "platform/system/Settings.h"

namespace model {

namespace {

constexpr std::string_view REQUEST_PATH = "/kolm/req";
constexpr std::string_view DEVELOPER_PORT = ":8243";
constexpr double IDLE_TIMEOUT = 60000;
constexpr int REDIRECT = 302;

// The settings give only the starting values. A setter or a redirect changes the copy held here
// and leaves the stored settings alone.
struct Hosts {
    std::string service = ServerRequest::SERVER_DOMAIN();
    std::string developer = ServerRequest::LOCAL_DOMAIN();
    bool useDeveloper = false;

    const std::string& chosen() const { return useDeveloper ? developer : service; }

    /// Whether a redirect may lead there: only within the domain of the host in use.
    bool mayMoveTo(std::string_view host) const { return sameRegistrableDomain(chosen(), host); }

    /// Why no request can be sent, or "".
    std::string problem() const
    {
        const std::string kind = useDeveloper ? "developer" : "service";
        if (chosen().empty())
            return "No " + kind + " host is set.";
        return isHost(chosen()) ? "" : "The " + kind + " host is not a host name with an optional port.";
    }

    /// The host and port that requests go to.
    std::string target() const
    {
        // A developer host "devbox" becomes "devbox:8243", while "devbox:9000" keeps its own port.
        // The service host is used as it stands.
        const std::string_view port = useDeveloper && !hasPort(developer) ? DEVELOPER_PORT : "";
        return chosen() + std::string(port);
    }

    std::string address() const { return "https://" + target() + std::string(REQUEST_PATH); }
};

Hosts& hosts()
{
    return resettable<Hosts>();
}

}  // namespace

std::string ServerRequest::SERVER_DOMAIN()
{
    return Settings::value(Settings::SERVICE_HOST);
}

std::string ServerRequest::LOCAL_DOMAIN()
{
    return Settings::value(Settings::DEVELOPER_HOST);
}

std::string ServerRequest::serverDomain()
{
    return hosts().service;
}

void ServerRequest::serverDomain(std::string_view host)
{
    hosts().service = host;
}

std::string ServerRequest::localDomain()
{
    return hosts().developer;
}

void ServerRequest::localDomain(std::string_view host)
{
    hosts().developer = host;
}

bool ServerRequest::local()
{
    return hosts().useDeveloper;
}

void ServerRequest::local(bool value)
{
    hosts().useDeveloper = value;
}

std::string ServerRequest::cookie()
{
    return Session::current()->authorisationToken();
}

std::string ServerRequest::cookieHost()
{
    return Session::current()->tokenHost();
}

std::string ServerRequest::lastRequest()
{
    return Session::current()->lastRequest();
}

std::string ServerRequest::lastResponse()
{
    return Session::current()->lastResponse();
}

std::string ServerRequest::withoutSecrets(std::string_view text)
{
    return Session::current()->withoutSecrets(text);
}

std::string ServerRequest::leagueQuery(std::string_view leagueId)
{
    // Encoding keeps an id from breaking the query: "a&b" gives "?leagueId=a%26b".
    return "?leagueId=" + percentEncode(leagueId);
}

void ServerRequest::construct(ServerRequestQueue* serverRequestQueue, std::string_view queryString)
{
    _serverRequestQueue = serverRequestQueue;
    _queryString = queryString;
}

Ref<ServerRequestQueue> ServerRequest::serverRequestQueue() const
{
    return _serverRequestQueue.lock();
}

void ServerRequest::body(std::string text)
{
    _body = std::move(text);
    if (quotable())
        Session::current()->lastRequest(_body);
}

void ServerRequest::dataString(std::string_view value)
{
    updateData(value);
}

void ServerRequest::updateData(std::string_view value)
{
    _dataResponse = value;
    Session::current()->lastResponse(_dataResponse);
}

void ServerRequest::keepAs(std::string_view kind)
{
    _kept = true;
    _keptKind = kind;
}

void ServerRequest::clientInformation(std::vector<HttpHeader>& headers) const
{
    headers.push_back({"DEVICE", Device::operatingSystem() + " " + Device::runtimeVersion()});
}

ServerRequest::Sealed ServerRequest::seal() const
{
    // The session is the one current now, so cookies and recorded texts go to it even if another
    // session begins before the reply.
    return {_body, _queryString, Session::current(), changesService()};
}

void ServerRequest::start()
{
    startAs(seal());
}

void ServerRequest::startAs(Sealed sealed)
{
    _outgoing = std::move(sealed);
    _reissues = 0;
    // `send` can fail at once for want of a usable host, so the subclass has to know of the start
    // before that.
    onStart();
    send();
}

void ServerRequest::send()
{
    // `body` recorded the text when it was composed, but other requests may have been composed
    // since.
    if (quotable())
        _outgoing.session->lastRequest(_outgoing.body);
    _redirectRefused = false;
    if (const std::string problem = hosts().problem(); !problem.empty())
        return fail(problem);

    // The target is kept because a redirect can change the host in use, while the reply's cookies
    // and the token still concern the host that was asked.
    _sentTo = hosts().target();
    HttpRequest request{
        .url = hosts().address() + _outgoing.queryString,
        .method = HttpRequest::Method::POST,
        .contentType = "application/json",
        .body = _outgoing.body,
        .idleTimeout = IDLE_TIMEOUT,
    };
    // The session is asked for a cookie by target host. When it has none to give, the device
    // header is left out too.
    if (const std::string cookie = _outgoing.session->cookieHeader(_sentTo); !cookie.empty()) {
        request.headers.push_back({"Cookie", cookie});
        clientInformation(request.headers);
    }

    // The transfer ends with this request, so its callbacks never outlive it.
    HttpTransfer::Callbacks callbacks{
        .headers = [this](const HttpResponse& response) { onStatus(response); },
        .completed = [this](const HttpResponse& response) { onReply(response); },
        .failed = [this](const HttpFailure& failure) { onError(failure); },
    };
    if (_transfer)
        _transfer->cancel();
    _transfer = make<HttpTransfer>(std::move(request), std::move(callbacks));
}

void ServerRequest::onStatus(const HttpResponse& response)
{
    _status = response.status;
    _redirectRefused = false;
    if (_status == REDIRECT)
        handleRedirect(response);
    else
        handleCookies(response);
}

// Only the host of a redirect is used; the request is sent again to the usual path with the same
// kind of body. Locations without a host are skipped, and of several accepted ones the last wins.
void ServerRequest::handleRedirect(const HttpResponse& response)
{
    std::string moved;
    for (const std::string& location : response.headerValues("Location")) {
        std::string host = extractServerName(location);
        if (host.empty())
            continue;
        // The body and the cookie go to no other site, and one refused Location leaves the host as it was.
        if (!hosts().mayMoveTo(host)) {
            _redirectRefused = true;
            return;
        }
        moved = std::move(host);
    }
    if (moved.empty())
        return;
    hosts().service = std::move(moved);
    // The next `send` asks for a cookie by the new target, so the session has to learn of the move
    // from the old one before that.
    _outgoing.session->tokenMoved(_sentTo, hosts().target());
}

void ServerRequest::handleCookies(const HttpResponse& response)
{
    _outgoing.session->readCookies(response.headerValues(SET_COOKIE), _sentTo);
}

bool ServerRequest::isComplete(const HttpResponse& response) const
{
    // A successful reply of blanks alone is incomplete and goes to `reissue`. An empty reply with
    // a failing status is complete, and `onComplete` judges it.
    return response.status != REDIRECT && !(response.succeeded() && trimmed(response.body).empty());
}

std::string ServerRequest::extractServerName(std::string_view url)
{
    return hostOf(url).value_or("");
}

void ServerRequest::onReply(const HttpResponse& response)
{
    // Listeners may drop the last other reference to this request, so it is held until the method
    // is done.
    const Ref<ServerRequest> self(this);
    const Ref<HttpTransfer> transfer = _transfer;

    if (!isComplete(response))
        return reissue(response);

    if (!_outgoing.session->ended())
        guarded([&] { onComplete(response); });
    // An ended start has set `_transfer` to null or to that of a new start. If it is still the
    // same one, `onComplete` did not finish or was skipped, and the start must be ended here or
    // the queue would not hear of it.
    if (_transfer == transfer)
        fail("The reply could not be read.");
}

void ServerRequest::onError(const HttpFailure& failure)
{
    // Only a change that never left may be called a failed connection: one that was sent may have been made.
    if (sendingChange() && failure.requestSent)
        return fail(NOT_CONFIRMED);
    fail(failure.kind == HttpFailure::Kind::CONNECTION ? CONNECTION_ERROR : failure.text);
}

void ServerRequest::reissue(const HttpResponse& response)
{
    if (_redirectRefused)
        return fail(FOREIGN_REDIRECT);

    // An empty reply may come after the service has acted, and a redirect says that it did not.
    if (_outgoing.changesService && response.status != REDIRECT)
        return fail(NOT_CONFIRMED);
    // A change follows one redirect: the first finds `_reissues` at 0 and raises it to 1, and the
    // second fails here.
    if (_outgoing.changesService && _reissues > 0)
        return fail(MOVED_AGAIN);
    // The count rises before it is compared, so `MAX_REISSUES` repeats are sent and the next
    // attempt fails.
    if (++_reissues > MAX_REISSUES)
        return fail(NO_ANSWER);

    // A read follows a change of aim. A change is made once, by the start that was asked for it.
    if (!_outgoing.changesService && !changesService() && !_outgoing.session->ended())
        _outgoing = seal();
    send();
}

void ServerRequest::complete()
{
    const Ref<ServerRequest> self(this);
    // The start is ended before the event, so a listener may start this request again without
    // having the new transfer cancelled.
    endStart();
    if (const auto queue = serverRequestQueue())
        queue->dispatchEvent(REQUEST_COMPLETE);
}

void ServerRequest::fail(std::string_view message)
{
    const Ref<ServerRequest> self(this);
    // The message may point into the failure held by the transfer, which `endStart` lets go, so it
    // is copied first.
    const std::string text(message);
    // This has to be read before `endStart` empties `_outgoing`; afterwards there is no session
    // left and no error would be reported.
    const bool wanted = _outgoing.session && !_outgoing.session->ended();

    endStart();
    if (wanted)
        throwError(text);
}

// Reports an error without ending a start, so it also serves replies that were handed over. The
// queue gets the text before the event, so listeners can read it there.
void ServerRequest::throwError(std::string_view message)
{
    _error = message;
    if (const auto queue = serverRequestQueue()) {
        queue->error(_error);
        queue->dispatchEvent(REQUEST_ERROR);
    }
}

void ServerRequest::endStart()
{
    _outgoing = {};
    if (const auto transfer = std::exchange(_transfer, nullptr))
        transfer->cancel();
    // The queue is told last: it may start this request again, and the lines above would otherwise
    // wipe out that new start.
    if (const auto queue = serverRequestQueue())
        queue->requestEnded(this);
}

}  // namespace model
