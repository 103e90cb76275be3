#pragma once

#include "base/EventDispatcher.h"
#include "model/Namespace.h"
#include "platform/net/HttpTransfer.h"

#include <string>
#include <string_view>

namespace model {

class ServerRequestQueue;
class Session;

/// The transport under every call to the service: it posts a body over HTTPS, keeps the session's cookie, follows
/// redirects by switching host, and reports to its queue. Each start ends exactly once, and nothing is thrown.
class ServerRequest : public EventDispatcher {
public:
    /// On the request: its reply arrived and passed the checks. The queue has moved on by then.
    static constexpr std::string_view DATA_UPDATED = "dataUpdated";

    /// On the queue: the running request finished, or a request failed and left its text in the queue's `error`.
    static constexpr std::string_view REQUEST_COMPLETE = "RequestComplete";
    static constexpr std::string_view REQUEST_ERROR = "RequestError";

    /// The error text of a failed connection.
    static constexpr std::string_view CONNECTION_ERROR = "Error #2032";

    /// How often one start of a request that only reads is sent again after a redirect or an empty reply. One that
    /// changes something is sent again only after a first redirect, which tells that nothing was done.
    static constexpr int MAX_REISSUES = 5;

    /// The error texts of a start that the service left unanswered (or a read whose part its reply lacks), and of a
    /// change that it did not confirm.
    static constexpr std::string_view NO_ANSWER = "The service did not answer the request.";
    static constexpr std::string_view NOT_CONFIRMED =
        "The service did not confirm the change. Please look whether it was made before you try again.";
    static constexpr std::string_view MOVED_AGAIN =
        "The service sent the change elsewhere more than once, so it was not made. Please try again later.";
    static constexpr std::string_view FOREIGN_REDIRECT =
        "The service tried to send the request on to another site. Nothing was sent there.";

    /// The hosts that requests start with: those of the settings.
    static std::string SERVER_DOMAIN();
    static std::string LOCAL_DOMAIN();

    /// The two hosts, at first the ones above, and the switch that routes requests to the developer host.
    static std::string serverDomain();
    static void serverDomain(std::string_view host);
    static std::string localDomain();
    static void localDomain(std::string_view host);
    static bool local();
    static void local(bool value);

    /// The token of the latest reply, "" when it carried none, and the host that gave the token in force, the only one
    /// that hears it.
    static std::string cookie();
    static std::string cookieHost();

    /// The body last composed or sent, which is never an error report and holds no secret, and the text last received.
    static std::string lastRequest();
    static std::string lastResponse();

    /// The text with the session's password and token blanked out, for an error report.
    static std::string withoutSecrets(std::string_view text);

    /// "?leagueId=" and the id, percent-encoded.
    static std::string leagueQuery(std::string_view leagueId);

    void construct(ServerRequestQueue* serverRequestQueue, std::string_view queryString = "");

    /// Sends the request now. Callers go through the queue.
    void start();

    /// Reports a failure to the queue's listeners. A transfer under way goes on.
    void throwError(std::string_view message);

    const std::string& error() const { return _error; }
    const std::string& queryString() const { return _queryString; }
    const std::string& body() const { return _body; }
    Ref<ServerRequestQueue> serverRequestQueue() const;

    /// The latest reply's text. Writing it hands the request a reply without any transfer.
    const std::string& dataString() const { return _dataResponse; }
    virtual void dataString(std::string_view value);

    /// Whether the request changes something on the service, which each class of request must say. One that does
    /// keeps its place when the queue is flushed, goes out as it stood when it was queued, and is never sent twice for
    /// an empty reply; one that only reads is sent again for an empty reply, up to `MAX_REISSUES` times.
    virtual bool changesService() const = 0;

    /// A kept request keeps its place when the queue is flushed, although it only reads.
    bool kept() const { return _kept; }
    void kept(bool value) { _kept = value; }

    /// Keeps the request until a newer one of the same kind is queued.
    void keepAs(std::string_view kind);

protected:
    static constexpr std::string_view SET_COOKIE = "Set-Cookie";

    void body(std::string text);

    /// Stores a reply's text.
    virtual void updateData(std::string_view value);

    /// A start is about to be sent for the first time.
    virtual void onStart() {}

    /// The reply to a start has arrived. It must end in `complete` or `fail`.
    virtual void onComplete(const HttpResponse& response) = 0;

    /// Adds the device header, which accompanies the cookie.
    virtual void clientInformation(std::vector<HttpHeader>& headers) const;

    /// The status and headers of a reply, which come before its body: a redirect within the domain of the host in
    /// use switches the service host, and the token with it, one to any other site is refused, and any other status
    /// reads the cookies.
    virtual void onStatus(const HttpResponse& response);
    virtual void handleRedirect(const HttpResponse& response);
    virtual void handleCookies(const HttpResponse& response);

    /// Whether the reply ends the start; a redirect or an empty reply may send it again.
    virtual bool isComplete(const HttpResponse& response) const;

    /// The transfer failed before any reply.
    virtual void onError(const HttpFailure& failure);

    /// The host of a web address, with its port when it names one; "" when the address names no valid host.
    static std::string extractServerName(std::string_view url);

    /// Whether `lastRequest` may show the body.
    virtual bool quotable() const { return true; }

    /// Whether the start under way carries a change. Once sent, a change may have been made whatever became of its
    /// reply.
    bool sendingChange() const { return _outgoing.changesService; }

    /// Both end the start: the queue moves on, and then tells its listeners.
    void complete();
    void fail(std::string_view message);

    Weak<ServerRequestQueue> _serverRequestQueue;
    std::string _dataResponse;
    int _status = 0;
    std::string _queryString;
    std::string _error;

private:
    friend class ServerRequestQueue;

    /// The request as it stood at one moment.
    struct Sealed {
        std::string body;
        std::string queryString;
        Ref<Session> session;
        bool changesService = false;
    };

    Sealed seal() const;
    void startAs(Sealed sealed);
    void send();
    void onReply(const HttpResponse& response);
    void reissue(const HttpResponse& response);
    void endStart();

    std::string _body;
    bool _kept = false;
    std::string _keptKind;

    // The start under way.
    Sealed _outgoing;
    Ref<HttpTransfer> _transfer;
    std::string _sentTo;
    int _reissues = 0;
    bool _redirectRefused = false;
};

}  // namespace model
