/*
 * Answers the service's message protocol over TLS and lets a test bend its replies. A POST becomes
 * a batch of messages; the backend carries them out in a session found by cookie, their parts are
 * gathered in an envelope, and overrides change or replace the result before it is recorded. One
 * mutex guards the backend, the cookies, the records and the overrides, so batches are handled one
 * at a time. It is free again once the reply is returned, so a reply that the server then holds
 * does not keep it.
 */
#include "standin/Service.h"

#include "standin/Backend.h"
#include "standin/Fixtures.h"
#include "standin/Pictures.h"
#include "standin/TlsServer.h"

#include <mutex>
#include <random>
#include <span>

namespace standin {
namespace {

constexpr auto REQUEST_PATH = "/kolm/req";
constexpr auto COOKIE = "KORBALT_REMEMBERS=";
constexpr std::string_view LEAGUE_QUERY = "leagueId=";

// A queue of overrides of one kind. An entry with Times::Always keeps its place, so later ones for
// the same method get no turn until the queue is cleared.
template <typename T>
class Overrides {
public:
    void add(const std::string& method, T value, Times times) { _waiting.push_back({method, std::move(value), times}); }

    /// The first override that is waiting for one of the messages.
    std::optional<T> take(std::span<const Message> messages)
    {
        const auto found = std::ranges::find_if(_waiting, [&](const Entry& entry) {
            return entry.method.empty() || std::ranges::count(messages, entry.method, &Message::method) > 0;
        });
        if (found == _waiting.end())
            return std::nullopt;
        // Copied before the erase, which destroys the entry.
        T value = found->value;
        if (found->times == Times::Once)
            _waiting.erase(found);
        return value;
    }

private:
    struct Entry {
        std::string method;
        T value;
        Times times;
    };

    std::list<Entry> _waiting;
};

// Each kind has its own queue, so an edit and a pace can both apply to one request. In the bool
// queues only the presence of an entry counts.
struct AllOverrides {
    Overrides<Service::Edit> edits;
    Overrides<std::string> refusals;
    Overrides<Service::Edit> envelopeEdits;
    Overrides<HttpResponse> replacements;
    Overrides<Delivery> deliveries;
    Overrides<bool> emptyBodies;
    Overrides<HttpResponse> afterwards;
    Overrides<bool> leftOut;
    Overrides<Service::Rewrite> rewrites;
    Overrides<std::chrono::milliseconds> paces;
};

/// What a proxy in between may send in place of the service's reply.
constexpr auto NOT_JSON = "<html><body><p>The page you asked for is on its way.</p></body></html>";

HttpResponse picture(const std::string& path)
{
    const bool isLogo = path.starts_with("/logos/");
    if (!path.ends_with(".png") || !(isLogo || path.starts_with("/players/")))
        return {.status = 404, .body = "Not found"};
    return {.headers = {{"Content-Type", "image/png"}}, .body = isLogo ? logoPicture(path) : portraitPicture(path)};
}

/// None when the body is not an envelope.
std::vector<Message> messagesOf(const HttpRequest& request)
{
    std::vector<Message> messages;
    // A body that does not parse gives a discarded value, in which contains finds nothing, so
    // answer replies 400 and no exception is thrown.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.contains("msgs"))
        return messages;
    for (const auto& message : body.at("msgs")) {
        const Json data = message.contains("data") ? message.at("data") : Json::object();
        // A msgId sent as a number is kept, and later echoed, as text.
        messages.push_back({textOf(message, "method"), textOf(message, "msgId"), data, request.query, request.headers});
    }
    return messages;
}

Json errors(const std::string& text)
{
    return Json::array({{{"text", text}}});
}

HttpResponse jsonResponse(int status, const Json& body)
{
    // Invalid UTF-8 turns into a replacement character here, where dump would by default throw.
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}},
            .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

std::string newToken()
{
    std::random_device source;
    std::string token;
    for (int part = 0; part < 4; ++part)
        token += std::to_string(source());
    return token;
}

}  // namespace

struct Service::State {
    explicit State(int port)
        : server([this](const HttpRequest& request) { return answer(request); },
                 {"localhost", "127.0.0.1", loopback::SITE, loopback::SUBDOMAIN, loopback::OTHER_SITE}, port)
    {
    }

    HttpResponse answer(const HttpRequest& request)
    {
        if (request.method == "GET")
            return picture(request.path);
        if (request.method != "POST" || request.path != REQUEST_PATH)
            return {.status = 404, .body = "Not found"};
        const auto batch = messagesOf(request);
        if (batch.empty())
            return jsonResponse(400, {{"errors", errors("The request holds no message.")}});

        // Kept while the functions of the overrides run. The mutex is not recursive, so a function
        // that called back into the service could block forever.
        const std::lock_guard lock(mutex);
        // A replacement skips reply, so nothing reaches the backend, and the edits, refusals,
        // envelope edits and omissions stay in their queues.
        const auto replacement = overrides.replacements.take(batch);
        HttpResponse response = replacement ? *replacement : reply(request, batch);
        // Taken even when a replacement wins, so an entry for one use is spent either way.
        if (const auto instead = overrides.afterwards.take(batch); instead && !replacement)
            response = *instead;
        // A response handed in by a test keeps its own delivery unless an override of that kind is
        // waiting.
        response.delivery = overrides.deliveries.take(batch).value_or(response.delivery);
        if (overrides.emptyBodies.take(batch))
            response.body.clear();
        // Comes after the emptying, so the function gets the final text, which may be empty.
        if (const auto change = overrides.rewrites.take(batch))
            (*change)(response.body);
        response.pace = overrides.paces.take(batch).value_or(response.pace);
        received.insert(received.end(), batch.begin(), batch.end());
        exchanges.push_back({batch, response, !replacement});
        return response;
    }

    HttpResponse reply(const HttpRequest& request, const std::vector<Message>& batch)
    {
        Session session;
        // The keys are whole "name=value" pairs, so the Cookie header must consist of exactly that
        // pair for the user to be found.
        if (const auto known = usersByCookie.find(request.header("Cookie").value_or("")); known != usersByCookie.end())
            session.user = known->second;
        if (request.query.starts_with(LEAGUE_QUERY))
            session.leagueId = request.query.substr(LEAGUE_QUERY.size());

        Json responses = Json::array();
        // The batch shares one session, passed by reference, so what one message changes in it is
        // there for the next.
        for (const auto& message : batch) {
            Json part = respond(session, message);
            // Asked after respond, so the message has been carried out by then.
            if (!overrides.leftOut.take({&message, 1}))
                responses.push_back(std::move(part));
        }
        // Made after the messages, from the session as they left it. The edits come last and can
        // reach the responses too.
        Json envelope = backend.envelope(session);
        envelope["responses"] = std::move(responses);
        if (const auto change = overrides.envelopeEdits.take(batch))
            (*change)(envelope);

        HttpResponse response = jsonResponse(200, envelope);
        if (session.signedIn) {
            const std::string cookie = COOKIE + newToken();
            // Each sign-in adds a cookie and none is removed, so earlier ones stay valid, also
            // after forgetTraffic and clearOverrides.
            usersByCookie[cookie] = session.user;
            response.headers.emplace_back("Set-Cookie", cookie + "; Path=/; Secure; HttpOnly");
        }
        return response;
    }

    // Turns one message into its part of the envelope. A refusal or malformed data becomes an
    // error part, so the rest of the batch still goes on. An ordered refusal is thrown like one of
    // the backend's own, before carryOut, so it changes nothing there and leaves a waiting edit in
    // its queue.
    Json respond(Session& session, const Message& message)
    {
        try {
            if (const auto text = overrides.refusals.take({&message, 1}))
                throw Refusal(*text);
            Json data = backend.carryOut(session, message.method, message.data, server.url(""));
            if (const auto change = overrides.edits.take({&message, 1}))
                (*change)(data);
            return {{"msgId", message.msgId}, {"data", std::move(data)}};
        } catch (const Refusal& refusal) {
            return {{"msgId", message.msgId}, {"errors", errors(refusal.what())}};
        } catch (const Json::exception& error) {
            return {{"msgId", message.msgId}, {"errors", errors(std::string("Malformed message: ") + error.what())}};
        }
    }

    // Takes no lock itself: the caller must hold the mutex.
    std::vector<Message> receivedOf(const std::string& method) const
    {
        std::vector<Message> found;
        std::ranges::copy_if(received, std::back_inserter(found),
                             [&](const Message& message) { return method.empty() || message.method == method; });
        return found;
    }

    template <typename T>
    void add(Overrides<T>& kind, const std::string& method, T value, Times times)
    {
        const std::lock_guard lock(mutex);
        kind.add(method, std::move(value), times);
    }

    std::mutex mutex;
    Backend backend;
    std::map<std::string, std::string> usersByCookie;
    std::vector<Message> received;
    std::vector<Exchange> exchanges;
    AllOverrides overrides;
    // Last, so that its threads have ended before anything that they use goes.
    TlsServer server;
};

std::string account::passwordOf(const std::string& user)
{
    // An unknown user makes at throw.
    return fixture("accounts").at(user).at("password");
}

Service::Service(int port) : _state(std::make_unique<State>(port)) {}

// Defined here because the unique_ptr can destroy State only where that type is complete.
Service::~Service() = default;

std::string Service::host() const
{
    return _state->server.host();
}

std::string Service::host(const std::string& name) const
{
    return name + ":" + std::to_string(_state->server.port());
}

std::string Service::caFile() const
{
    return _state->server.caFile();
}

std::vector<Message> Service::messages(const std::string& method) const
{
    const std::lock_guard lock(_state->mutex);
    return _state->receivedOf(method);
}

std::vector<Exchange> Service::exchanges() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->exchanges;
}

std::vector<Exchange> Service::exchanges(size_t from) const
{
    const std::lock_guard lock(_state->mutex);
    const auto& all = _state->exchanges;
    // An index past the end is brought back to it and gives an empty list.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

std::vector<HttpRequest> Service::requests() const
{
    return _state->server.requests();
}

void Service::forgetTraffic()
{
    {
        // The two records are cleared one after the other, so a request that arrives in between
        // can keep its messages and lose its HTTP entry.
        const std::lock_guard lock(_state->mutex);
        _state->received.clear();
        _state->exchanges.clear();
    }
    _state->server.forgetRequests();
}

Json Service::call(const std::string& user, const std::string& leagueId, const std::string& method, const Json& data)
{
    const std::lock_guard lock(_state->mutex);
    // This session lasts for one call, so signing in here yields no cookie.
    Session session{user, leagueId};
    return _state->backend.carryOut(session, method, data, _state->server.url(""));
}

HttpResponse Service::answer(const HttpRequest& request)
{
    // The delivery and the pace are only noted in the returned reply; nothing here waits or cuts.
    return _state->answer(request);
}

void Service::edit(const std::string& method, Edit change, Times times)
{
    _state->add(_state->overrides.edits, method, std::move(change), times);
}

void Service::refuse(const std::string& method, const std::string& text, Times times)
{
    _state->add(_state->overrides.refusals, method, text, times);
}

void Service::editEnvelope(const std::string& method, Edit change, Times times)
{
    _state->add(_state->overrides.envelopeEdits, method, std::move(change), times);
}

void Service::leaveOut(const std::string& method, Times times)
{
    _state->add(_state->overrides.leftOut, method, true, times);
}

void Service::reportOldVersion(const std::string& method, const std::string& text, bool disabled, Times times)
{
    const Json notice{{"oldVersion", disabled ? "disabled" : "old"}, {"oldVersionMsg", text}};
    // The function runs later, so it keeps its own copy of the notice. update sets these two
    // members and leaves the others in data alone.
    const Edit addNotice = [notice](Json& envelope) { envelope["data"].update(notice); };
    editEnvelope(method, addNotice, times);
}

void Service::replace(const std::string& method, HttpResponse response, Times times)
{
    _state->add(_state->overrides.replacements, method, std::move(response), times);
}

void Service::cut(const std::string& method, Times times)
{
    // Shares its queue with hold and holdThenCut: after cut and then hold for one method, the
    // first request is cut and the second held.
    _state->add(_state->overrides.deliveries, method, Delivery::Cut, times);
}

void Service::answerEmpty(const std::string& method, Times times)
{
    _state->add(_state->overrides.emptyBodies, method, true, times);
}

void Service::answerInstead(const std::string& method, HttpResponse response, Times times)
{
    _state->add(_state->overrides.afterwards, method, std::move(response), times);
}

void Service::hold(const std::string& method, Times times)
{
    _state->add(_state->overrides.deliveries, method, Delivery::Held, times);
}

void Service::holdThenCut(const std::string& method, Times times)
{
    _state->add(_state->overrides.deliveries, method, Delivery::HeldThenCut, times);
}

void Service::answerNotJson(const std::string& method, Times times)
{
    // Waits in the same queue as answerInstead, and the status stays at its default of 200.
    answerInstead(method, {.headers = {{"Content-Type", "text/html"}}, .body = NOT_JSON}, times);
}

void Service::rewrite(const std::string& method, Rewrite change, Times times)
{
    _state->add(_state->overrides.rewrites, method, std::move(change), times);
}

void Service::trickle(const std::string& method, std::chrono::milliseconds pace, Times times)
{
    _state->add(_state->overrides.paces, method, pace, times);
}

void Service::release()
{
    _state->server.release();
}

int Service::holding() const
{
    return _state->server.holding();
}

void Service::clearOverrides()
{
    const std::lock_guard lock(_state->mutex);
    // Drops only what is still waiting; it does not release replies that are already held.
    _state->overrides = {};
}

}  // namespace standin
