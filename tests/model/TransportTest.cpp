/*
 * Runs the request queue against a local TLS server and checks both what goes over the wire and
 * what listeners hear. A test scripts replies, hands a request to the queue and lets the driver
 * settle; the server's handler takes one scripted reply per request, while events of the queue and
 * of the requests land in one list in the order they came. Assertions read that list or the
 * requests that the server kept. Hosts and token are static state of ServerRequest, so a step
 * within a test starts from what the step before it left there.
 */
#include "Answers.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "model/league/ChatPostRequest.h"
#include "model/league/ChatRequest.h"
#include "model/league/CookieRequest.h"
#include "model/scoring/LiveScoringStatsPeriodRequest.h"
#include "model/transactions/ClaimDropRequest.h"
#include "model/transactions/ProposeTradeRequest.h"
#include "model/transactions/UndoTransactionsRequest.h"
#include "model/transport/ChangeRequest.h"
#include "model/transport/ReadRequest.h"
#include "model/transport/Requests.h"
#include "platform/system/Device.h"
#include "standin/TlsServer.h"
#include "support/Uncaught.h"

#include <deque>
#include <mutex>

namespace model {
namespace {

using Reply = standin::HttpResponse;

Reply ok(std::string_view data = "{}")
{
    return {.body = replyWith(data)};
}

Reply withCookie(const std::string& value)
{
    return {200, {{"set-cookie", value}}, replyWith("{}")};
}

Reply movedTo(const std::string& location)
{
    return {302, {{"location", location}}, "moved"};
}

/// Loopback names in the certificate of the server: the service's site, a subdomain of it, and another site.
constexpr auto SITE = "korbalt.localhost";
constexpr auto SUBDOMAIN = "api.korbalt.localhost";
constexpr auto OTHER_SITE = "elsewhere.localhost";

/// A queue against a server that gives the scripted replies, and then empty payloads.
class Transport : public testing::Test {
protected:
    // The members are built before this body runs, so the server's port and certificate file are
    // known when the environment is set. The queue's two listeners give each end of a request one
    // entry, "complete" or "error: " with the text.
    Transport()
    {
        setenv("KORBALT_CA_FILE", server.caFile().c_str(), 1);
        setenv("KORBALT_SERVICE_HOST", at(SITE).c_str(), 1);
        queue->addEventListener(ServerRequest::REQUEST_COMPLETE, [this] { heard.push_back("complete"); });
        queue->addEventListener(ServerRequest::REQUEST_ERROR, [this] { heard.push_back("error: " + queue->error()); });
    }

    // Replaces what is left of an earlier script instead of adding to it. The lock is the one that
    // nextReply takes when the server's handler calls it.
    void script(std::deque<Reply> replies)
    {
        const std::lock_guard lock(_mutex);
        _replies = std::move(replies);
    }

    void listen(EventDispatcher* request, std::string_view type, const std::string& entry)
    {
        request->addEventListener(type, [this, entry] { heard.push_back(entry); });
    }

    /// A request that reads, and one that changes something.
    template <class Request = ReadRequest>
    Ref<JSONRequest> named(const std::string& method)
    {
        // The entry is the method's name, so a run that succeeds is heard as "complete" from the
        // queue and then, say, "getFaq" from the request.
        Ref<JSONRequest> request = make<Request>(queue, method);
        listen(request, ServerRequest::DATA_UPDATED, method);
        return request;
    }
    Ref<JSONRequest> change(const std::string& method) { return named<ChangeRequest>(method); }

    /// A name of loopback with the server's port.
    std::string at(std::string_view name) const { return std::string(name) + ":" + std::to_string(server.port()); }

    /// What the listeners hear of one request.
    std::vector<std::string> run(JSONRequest* request, std::deque<Reply> replies = {})
    {
        // The script must stand before the request is queued, and clearing the list drops events
        // of earlier steps. The server's own list of requests is not cleared here, so counts of it
        // add up over several runs unless a test calls forgetRequests.
        script(std::move(replies));
        heard.clear();
        queue->newRequest(request);
        driver.settle();
        return heard;
    }

    /// One member of the first message of each request that the server got.
    std::vector<std::string> sent(std::string_view member = "method") const
    {
        std::vector<std::string> texts;
        for (const auto& request : server.requests()) {
            // Of a batch only the first member shows: one of acceptTrade and getTrades appears as
            // "acceptTrade". A text comes back bare and any other value as JSON, so data can be
            // compared too.
            const Value value = parseJson(request.body).value()["msgs"][0][member];
            texts.push_back(value.isText() ? value.text() : toJson(value));
        }
        return texts;
    }

    /// The last request that the server got, or else a failure and an empty request.
    standin::HttpRequest lastRequest() const
    {
        const auto requests = server.requests();
        if (requests.empty()) {
            ADD_FAILURE() << "the server got no request";
            return {};
        }
        return requests.back();
    }

    // An absent header reads as "none", which lets one string comparison prove that nothing was
    // sent.
    std::string lastHeader(std::string_view name) const { return lastRequest().header(name).value_or("none"); }

private:
    Reply nextReply()
    {
        const std::lock_guard lock(_mutex);
        if (_replies.empty())
            return ok();
        const Reply reply = _replies.front();
        _replies.pop_front();
        return reply;
    }

    // The lock and the script are declared before the server because members are destroyed in
    // reverse order: the handler uses both for as long as the server lives.
    std::mutex _mutex;
    std::deque<Reply> _replies;

protected:
    standin::TlsServer server{[this](const standin::HttpRequest&) { return nextReply(); },
                              {"localhost", "127.0.0.1", SITE, SUBDOMAIN, OTHER_SITE}};
    drive::Driver driver;
    Ref<ServerRequestQueue> queue = make<ServerRequestQueue>(true);
    std::vector<std::string> heard;
};

TEST_F(Transport, PostsTheEnvelopeAndTellsTheQueueFirst)
{
    const auto request = named("getFaq");
    // The last argument becomes the leagueId of the query, percent-encoded so that it stays one
    // value: the ampersand of "x&y z" turns into %26 and the space into %20. The data goes into
    // the message as it was given.
    request->newRequest("getFaq", json("'a':1"), "x&y z");
    EXPECT_THAT(run(request), ElementsAre("complete", "getFaq"));

    const auto wire = server.requests().at(0);
    EXPECT_EQ(wire.method + " " + wire.path + "?" + wire.query, "POST /kolm/req?leagueId=x%26y%20z");
    EXPECT_EQ(wire.body, json("{'version':'1.4.52', 'device':'Android', "
                              "'msgs':[{'method':'getFaq', 'msgId':'ID', 'data':{'a':1}}]}"));
    EXPECT_EQ(lastHeader("Content-Type") + lastHeader("Cookie") + lastHeader("DEVICE"), "application/jsonnonenone");

    // A method that the service names goes through the writer like any value.
    request->newRequest("get\"Faq\\", "", "L");
    EXPECT_THAT(request->body(), HasSubstr(R"({"method":"get\"Faq\\", "msgId":"ID")"));
}

// Each row holds a Set-Cookie header, the token that cookie() gives after that reply, and the
// token that a later request carries. The rows build on each other: the last three give no usable
// token, so "two=" from the second row stays in force.
TEST_F(Transport, KeepsTheLastSoundToken)
{
    // Quotes around a value are stripped, while an equals sign within it is kept. A name that
    // merely ends in the right one, a semicolon inside the quotes or a tab makes the header count
    // for nothing.
    const std::array<std::string, 3> cases[] = {
        {"KORBALT_REMEMBERS=one; Path=/", "one", "one"}, {"KORBALT_REMEMBERS=\"two=\"; Path=/", "two=", "two="},
        {"NOT_KORBALT_REMEMBERS=three", "", "two="},     {"KORBALT_REMEMBERS=\"a; admin=1\"", "", "two="},
        {"KORBALT_REMEMBERS=a\tb", "", "two="},
    };
    for (const auto& [header, token, inForce] : cases) {
        run(named("getFaq"), {withCookie(header)});
        EXPECT_EQ(ServerRequest::cookie(), token);
        run(make<CookieRequest>(queue, "", ""));
        EXPECT_EQ(lastHeader("Cookie"), "KORBALT_REMEMBERS=" + inForce);
    }
    EXPECT_EQ(lastHeader("DEVICE"), Device::operatingSystem() + " " + Device::runtimeVersion());

    // Building this request is enough to store the token for the host; it is never queued. The
    // next request, of another type, carries the token but no DEVICE header.
    make<CookieRequest>(queue, "stored", at(SITE));
    run(make<LiveScoringStatsPeriodRequest>(queue, 20));
    EXPECT_EQ(lastHeader("Cookie") + " " + lastHeader("DEVICE"), "KORBALT_REMEMBERS=stored none");
}

/// A token that one host gave is a key to a member's account, and no other host is trusted with it: not one typed on
/// the administrator's page, nor the developer host, nor the host that a token was stored for when another is in use.
/// Only a redirect of its own host sends it on, within the site.
TEST_F(Transport, TheTokenGoesOnlyToTheHostThatGaveIt)
{
    // Sets the service host, runs one read and tells which host got the last request and with
    // which cookie. After a redirect that is the host redirected to, not the one passed in.
    const auto cookieAt = [&](const std::string& host, std::deque<Reply> replies = {}) {
        ServerRequest::serverDomain(host);
        run(named("getFaq"), std::move(replies));
        return lastHeader("Host") + " " + lastHeader("Cookie");
    };
    const std::string site = at(SITE);
    const std::string other = at(OTHER_SITE);
    const std::string subdomain = at(SUBDOMAIN);

    run(named("getFaq"), {withCookie("KORBALT_REMEMBERS=one")});
    EXPECT_EQ(ServerRequest::cookieHost(), site);
    EXPECT_EQ(cookieAt(other), other + " none");
    EXPECT_EQ(cookieAt(at("localhost")), at("localhost") + " none");
    ServerRequest::localDomain(other);
    // While the developer host is on, it wins over the service host that cookieAt sets, so the
    // request meant for the site arrives at the other one. Switching back shows that the token was
    // withheld and not lost.
    ServerRequest::local(true);
    EXPECT_EQ(cookieAt(site), other + " none");
    ServerRequest::local(false);
    EXPECT_EQ(cookieAt(site), site + " KORBALT_REMEMBERS=one");

    // A host that gives a token of its own gets that one, and the first host none.
    run(named("getFaq"), {withCookie("KORBALT_REMEMBERS=one")});
    // The request had left without a cookie before its reply brought "two", so the token shows
    // only on the next one. There is one token at a time, hence the first host gets none after
    // that.
    EXPECT_EQ(cookieAt(other, {withCookie("KORBALT_REMEMBERS=two")}), other + " none");
    EXPECT_EQ(cookieAt(other), other + " KORBALT_REMEMBERS=two");
    EXPECT_EQ(cookieAt(site), site + " none");

    // A stored token is sent only to its own host, and moves on with a redirect of that host.
    make<CookieRequest>(queue, "stored", site);
    EXPECT_EQ(cookieAt(other), other + " none");
    EXPECT_EQ(cookieAt(site, {movedTo("https://" + subdomain + "/")}), subdomain + " KORBALT_REMEMBERS=stored");
    // The redirect made the subdomain the token's host, so the host it was stored for no longer
    // gets it.
    EXPECT_EQ(cookieAt(site), site + " none");
}

// One request object goes through all rows, so each failure must also leave it neither ok nor
// valid. A status of 500 fails even with a sound payload, but a 403 with a readable error gives
// that error's text. After the cut connection the unscripted reply would have been a good one, so
// the error also shows that the read was not sent again.
TEST_F(Transport, FailsWhatIsNoAcceptableReply)
{
    const std::pair<Reply, std::string> cases[] = {
        {{.body = "<html>"}, "parse error"},
        {{.body = "[]"}, "parse error"},
        {{500, {}, replyWith("{}")}, "parse error"},
        {{503, {}, ""}, "parse error"},
        {{403, {}, json("{'errors':[{'text':'Not yours'}]}")}, "Not yours"},
        {{.body = json("{'responses':[{'errors':[{'text':'No'}]}]}")}, "No"},
        {{.body = json("{'data':{'oldVersion':'disabled','oldVersionMsg':'Update'}}")}, "Update"},
        {{.body = json("{'responses':[]}")}, std::string(ServerRequest::NO_ANSWER)},
        {{.body = json("{'data':{}}")}, std::string(ServerRequest::NO_ANSWER)},
        {{.delivery = standin::Delivery::Cut}, "Error #2032"},
    };
    const auto request = named("getFaq");
    for (const auto& [reply, text] : cases) {
        EXPECT_THAT(run(request, {reply}), ElementsAre("error: " + text));
        EXPECT_FALSE(request->isOk() || request->valid());
    }

    // Under the default status a top-level error does not fail a single request: it completes, its
    // listeners are told, and the text waits in errorMessage(). The same shape under 403 failed
    // above.
    EXPECT_THAT(run(request, {{.body = json("{'errors':[{'text':'Hm'}]}")}}), ElementsAre("complete", "getFaq"));
    EXPECT_EQ(request->errorMessage(), "Hm");
}

TEST_F(Transport, ARequestThatReadsFollowsRedirectsWithinTheDomainAndEmptyRepliesUpToABound)
{
    const std::string subdomain = at(SUBDOMAIN);
    // The first reply moves the request to the subdomain. The next three name no usable host (a
    // path, a malformed address, a port above 65535), so the request is repeated where it is, and
    // so it is after the empty reply. The sixth sending meets the unscripted good reply.
    EXPECT_THAT(run(named("getFaq"), {movedTo("http://" + subdomain + "/x"), movedTo("/x?u=https://evil/"),
                                      movedTo("https://me@ev il/"), movedTo("https://evil:99999/"), Reply{}}),
                ElementsAre("complete", "getFaq"));
    EXPECT_EQ(ServerRequest::serverDomain(), subdomain);
    EXPECT_EQ(lastHeader("Host"), subdomain);

    EXPECT_THAT(run(named("getFaq"), std::deque<Reply>(20)),
                ElementsAre("error: " + std::string(ServerRequest::NO_ANSWER)));
    // The server's list holds both runs: six sendings from the first, then one original and
    // MAX_REISSUES repeats from the second. The twenty empty replies must outnumber those
    // sendings, or the run would end in a good reply.
    EXPECT_EQ(sent().size(), 6u + 1 + ServerRequest::MAX_REISSUES);
}

TEST_F(Transport, ARedirectToAnotherSiteEndsTheRequestAndNothingIsSentThere)
{
    const std::string site = at(SITE);
    // A bare loopback name and an address count as other sites, just as a different name does. Two
    // Location headers end the request even though one of them stays within the site.
    const std::vector<Reply> cases = {
        movedTo("https://" + at(OTHER_SITE) + "/kolm/req?u=ann&p=secret"),
        movedTo("https://" + at("localhost") + "/"),
        movedTo("https://" + at("127.0.0.1") + "/"),
        {302, {{"location", "https://" + at(SUBDOMAIN) + "/"}, {"location", "https://" + at(OTHER_SITE) + "/"}}, ""},
    };
    for (const Reply& reply : cases) {
        // With the list emptied for each case, a size of one means that the login went out once
        // and was not repeated at the redirect's target. The whole error text is compared, so it
        // cannot quote the address with its query.
        server.forgetRequests();
        EXPECT_THAT(run(make<LoginRequest>(queue, "ann", "secret"), {reply}),
                    ElementsAre("error: " + std::string(ServerRequest::FOREIGN_REDIRECT)));
        EXPECT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(ServerRequest::serverDomain(), site);
    }

    // While the developer host is in use, its domain is the one that counts.
    ServerRequest::localDomain(at(OTHER_SITE));
    ServerRequest::local(true);
    EXPECT_THAT(run(named("getFaq"), {movedTo("https://" + at("dev." + std::string(OTHER_SITE)) + "/"), {}, ok()}),
                ElementsAre("complete", "getFaq"));
    // Now the service's own site is the foreign one, since redirects are measured against the host
    // in use.
    EXPECT_THAT(run(named("getFaq"), {movedTo("https://" + site + "/")}), ElementsAre(HasSubstr("another site")));
}

// A read may be repeated after an empty reply, but a change may already have taken effect, so it
// ends as not confirmed. A first redirect is the exception: the change is sent once more, to the
// new host.
TEST_F(Transport, AChangeIsSentAgainOnlyAfterAFirstRedirect)
{
    const auto claim = make<ClaimDropRequest>(queue);
    claim->startPlayersClaimDropMove("p1", "Ann", "T", "L");
    // The same type can be either: starting a claim only reads, and actionRequest turns it into a
    // change. That is why claim is expected to be repeated below and submission is not.
    const auto submission = make<ClaimDropRequest>(queue);
    submission->startPlayersClaimDropMove("p1", "Ann", "T", "L");
    submission->actionRequest("");
    const auto post = make<ChatPostRequest>(queue);
    post->sendMessage("hello", "", "L");
    const auto trade = make<ProposeTradeRequest>(queue);
    trade->newProposeTrade("L", "a", "b", {"p"}, {}, {}, {}, "");

    const std::pair<Ref<JSONRequest>, bool> requests[] = {
        {change("sendFeedback"), true},
        {submission, true},
        {post, true},
        {trade, true},
        {make<UndoTransactionsRequest>(queue, "['1']", "L"), true},
        {make<Requests>(Requests::Members{named("getTrades"), change("acceptTrade")}), true},
        {named("getFaq"), false},
        {claim, false},
        {make<Requests>(Requests::Members{named("getTrades"), named("getClaims")}), false},
    };
    // One empty reply is scripted, followed by the unscripted good one. A read therefore reaches
    // the server twice and a change once. A batch counts as a change as soon as one of its members
    // does.
    for (const auto& [request, changes] : requests) {
        server.forgetRequests();
        const auto events = run(request, {Reply{}});
        EXPECT_EQ(server.requests().size(), changes ? 1u : 2u) << request->method();
        if (changes) {
            EXPECT_THAT(events, ElementsAre("error: " + std::string(ServerRequest::NOT_CONFIRMED)));
        }
    }

    const std::string subdomain = at(SUBDOMAIN);
    // Each case makes exactly two sendings, the second to the subdomain. What follows the redirect
    // decides the end: a good reply completes, an empty one leaves the change unconfirmed, and a
    // second redirect fails even though it names the same host.
    const std::pair<std::deque<Reply>, std::vector<std::string>> cases[] = {
        {{movedTo("https://" + subdomain + "/"), ok()}, {"complete", "sendFeedback"}},
        {{movedTo("https://" + subdomain + "/"), Reply{}}, {"error: " + std::string(ServerRequest::NOT_CONFIRMED)}},
        {{movedTo("https://" + subdomain + "/"), movedTo("https://" + subdomain + "/")},
         {"error: " + std::string(ServerRequest::MOVED_AGAIN)}},
    };
    for (const auto& [replies, events] : cases) {
        server.forgetRequests();
        EXPECT_EQ(run(change("sendFeedback"), replies), events);
        EXPECT_EQ(sent(), std::vector<std::string>(2, "sendFeedback"));
        EXPECT_EQ(lastRequest().header("Host"), subdomain);
    }
}

TEST_F(Transport, NeedsAHost)
{
    // An empty domain means no host: the request ends in an error and does not reach the server,
    // as the count of one at the end confirms.
    ServerRequest::serverDomain("");
    EXPECT_THAT(run(named("getFaq")), ElementsAre("error: No service host is set."));

    ServerRequest::localDomain(server.host());
    ServerRequest::local(true);
    EXPECT_THAT(run(named("getFaq")), ElementsAre("complete", "getFaq"));

    // A developer host without a port is reached on the developer port, where this server does not listen.
    ServerRequest::localDomain("127.0.0.1");
    EXPECT_THAT(run(named("getFaq")), ElementsAre(testing::StartsWith("error: ")));
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Transport, AFlushDropsOnlyReadsThatAreNotKept)
{
    // Two ways to outlast a flush are set up here. kept(true) protects a request as such, while
    // keepAs lets only the newest request under a key wait, so the second "league" read displaces
    // the first.
    const auto maps = named("getMaps"), first = named("getFirstLeague"), second = named("getSecondLeague");
    maps->kept(true);
    first->keepAs("league");
    second->keepAs("league");
    const auto post = make<ChatPostRequest>(queue);

    queue->newRequests({named("getRunning"), named("getDropped"), maps, first});
    // One object is queued twice with a new text in between. Both lines arrive, as entries 2 and 3
    // of the data below, so a queued request must hold its body as it was when it was queued.
    for (const char* line : {"one", "two"}) {
        post->sendMessage(line, "", "L");
        queue->newRequest(post);
    }
    // The batch survives the calls that follow because it contains a change, and it takes its read
    // along.
    queue->newRequest(make<Requests>(Requests::Members{change("acceptTrade"), named("getTrades")}));
    queue->newRequest(second);
    run(named("getLast"));

    EXPECT_THAT(sent(), ElementsAre("getRunning", "getMaps", "postLeagueChatMsg", "postLeagueChatMsg", "acceptTrade",
                                    "getSecondLeague", "getLast"));
    EXPECT_EQ(sent("data").at(2) + sent("data").at(3), json("{'text':'one'}{'text':'two'}"));
}

// An exception in updateData is reported and the queue goes on to the next request, as it does
// within a batch to the next member. The two reports come from the lone Broken request and from
// the batch's first member.
TEST_F(Transport, EachStartEndsOnceWhateverIsThrownOrReported)
{
    struct Broken : ReadRequest {
        void updateData(std::string_view) override { throw Error("broken"); }
    };
    support::ExpectedFailures failures;
    const auto running = named("getRunning");

    queue->newRequests({running, make<Broken>(queue, "getBroken")});
    // An error that is raised on the request from outside does not end it: the queue still holds
    // it until its reply arrives.
    running->throwError("aside");
    EXPECT_TRUE(queue->holds(running));
    // The false keeps this call from flushing the reads that still wait; three requests must reach
    // the server.
    queue->newRequest(make<Requests>(Requests::Members{make<Broken>(queue, "getBroken"), named("getOther")}), false);
    script({ok(), ok(), {.body = json("{'responses':[{'msgId':'0'},{'msgId':'1'}]}")}});
    driver.settle();

    EXPECT_EQ(failures.reports.size(), 2u);
    EXPECT_THAT(heard, testing::Contains("getOther"));
    EXPECT_EQ(sent().size(), 3u);
}

// Members are numbered from 0 by their place, and a response finds its member by that msgId, not
// by its position. Members are served in the order of the replies, those without a reply then
// fail, and only after that come the queue's "complete" and the batch's own event.
TEST_F(Transport, ABatchHandsEachMemberItsPart)
{
    const auto first = named("getA");
    const auto batch = make<Requests>(Requests::Members{first, named("getB"), named("getC")}, "L");
    listen(batch, ServerRequest::DATA_UPDATED, "batch");
    const std::string noAnswer = "error: " + std::string(ServerRequest::NO_ANSWER);

    // An error in the first response fails the whole batch, whereas one further on fails just its
    // member. Unlike a single request, a batch also fails on a top-level error. An unknown msgId
    // such as 7 is passed over, and a msgId nested inside data addresses nobody.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"{'responses':[{'msgId':'0','errors':[{'text':'No'}]},{'msgId':'1'}]}", {"error: No"}},
        {"{'errors':[{'text':'Signed out'}]}", {"error: Signed out"}},
        {"nonsense", {"error: parse error"}},
        {"{'responses':[{'msgId':'0'},{'msgId':'1','errors':[{'text':'No'}]},{'msgId':'7'},{'msgId':'2'}]}",
         {"getA", "error: No", "getC", "complete", "batch"}},
        {"{'responses':[{'msgId':'1'}]}", {"getB", noAnswer, noAnswer, "complete", "batch"}},
        {"{'responses':[]}", {noAnswer}},
        {"{ 'responses': [ {'data': {'roles': ['05']}, 'msgId': '2'},\n {'msgId': '0', 'data': {'x': {'msgId':'1'}}} ], 'z': 1 }",
         {"getC", "getA", noAnswer, "complete", "batch"}},
    };
    for (const auto& [reply, events] : cases) {
        // Only the last reply carries roles, so the batch must not count as admin before any run,
        // and must do so after the loop.
        EXPECT_FALSE(batch->isAdmin());
        EXPECT_EQ(run(batch, {{.body = json(reply)}}), events);
    }
    EXPECT_TRUE(batch->isAdmin());
    EXPECT_EQ(first->response0Data(), parsed("{'x':{'msgId':'1'}}"));
    EXPECT_THAT(lastRequest().body,
                HasSubstr(json("'msgs':[{'method':'getA', 'msgId':'0', 'data':{}},{'method':'getB', 'msgId':'1', ")));
}

// Ending the session drops even a kept read, lets the running and the waiting change still reach
// the server, and stays silent about both. Their cookies must not bring a token back, and the
// chat's timer stops.
TEST_F(Transport, EndingTheSessionLetsOnlyChangesThroughAndIgnoresTheirReplies)
{
    run(named("getFaq"), {withCookie("KORBALT_REMEMBERS=old")});
    const auto keptRead = named("getKept");
    keptRead->kept(true);
    const auto chat = make<ChatRequest>(queue);
    chat->newChat("L");

    heard.clear();
    script({withCookie("KORBALT_REMEMBERS=late"), withCookie("KORBALT_REMEMBERS=later")});
    queue->newRequests({change("sendFeedback"), keptRead, change("proposeTrade")});
    queue->endSession();
    driver.settle();

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(sent(), ElementsAre("getFaq", "sendFeedback", "proposeTrade"));
    EXPECT_EQ(ServerRequest::cookie() + ServerRequest::lastRequest() + ServerRequest::lastResponse(), "");
    EXPECT_FALSE(chat->pollTimer()->running());

    // A read that is under way when the session ends must not block the queue: the next request
    // completes normally, and without a cookie.
    queue->newRequest(named("getAbandoned"));
    queue->endSession();
    EXPECT_THAT(run(named("getFaq")), ElementsAre("complete", "getFaq"));
    EXPECT_EQ(lastHeader("Cookie"), "none");
}

// The password holds a quote and a backslash, so it has an escaped form in the request body and a
// plain form in other texts. Both must be masked.
TEST_F(Transport, WhatAReportQuotesHoldsNoSecretAndNoReport)
{
    run(make<LoginRequest>(queue, "ann", R"(se"cr\et)"), {withCookie("KORBALT_REMEMBERS=t0ken")});
    EXPECT_THAT(server.requests().at(0).body, HasSubstr(R"({"u":"ann","p":"se\"cr\\et"})"));

    // The last request that is remembered is still the login, so sending a sendEmail request does
    // not replace it.
    run(named("sendEmail"));
    EXPECT_THAT(ServerRequest::lastRequest(), HasSubstr(R"({"u":"ann","p":"***"})"));
    EXPECT_EQ(ServerRequest::withoutSecrets(R"(t0ken se"cr\et)"), "*** ***");
}

TEST_F(Transport, ChatPollsFromItsReplyAndRestsInTheBackground)
{
    const auto chat = make<ChatRequest>(queue);
    listen(chat, PollingRequest::POLL, "poll");
    listen(chat, Poller::APP_ACTIVATED, "back");
    // For 3 seconds the list must stay empty for 2,990 ms, and one poll must follow within the
    // next minute. It is only one because no reply comes to start another count.
    const auto expectPollAfter = [&](int seconds) {
        heard.clear();
        driver.wait(seconds * 1000 - 10);
        EXPECT_THAT(heard, IsEmpty());
        driver.wait(60000);
        EXPECT_THAT(heard, ElementsAre("poll"));
    };

    chat->newChat("L");
    // The two seconds before the reply do not shorten the wait, so the count starts at the reply.
    // The first poll still comes after 3 seconds; the interval of 10 that this reply names applies
    // from the next reply on.
    driver.wait(2000);
    run(chat, {ok("{'pi':10}")});
    expectPollAfter(3);
    run(chat);
    expectPollAfter(10);

    // A failed poll counts the interval again, so that polling outlasts it.
    run(chat, {{.body = json("{'responses':[{'errors':[{'text':'Busy'}]}]}")}});
    expectPollAfter(10);

    // A minute in the background brings no poll, and the return is announced once as "back". After
    // stopPolling neither a late reply nor another return to the foreground starts anything, so
    // the list ends there.
    run(chat);
    driver.background();
    driver.wait(60000);
    driver.foreground();
    PollingRequest::stopPolling();
    chat->dataString(replyWith("{}"));
    driver.wait(60000);
    driver.background();
    driver.foreground();
    EXPECT_THAT(heard, ElementsAre("complete", "back"));
}

TEST_F(Transport, LiveScoringPollsOnlyWhileGamesAreLive)
{
    const auto live = make<LiveScoringStatsPeriodRequest>(queue, 20);
    // A real true keeps polling at the 20 seconds given to the request, but the text 'true' does
    // not. An rb member is enough even when it is null and live is false. An rt sets another
    // interval, also as text, and a negative one stops polling.
    const std::pair<std::string, int> cases[] = {
        {"{'live':true}", 20},           {"{'live':'true'}", 0},       {"{'live':false,'rb':null}", 20},
        {"{'live':true,'rt':'45'}", 45}, {"{'live':true,'rt':-1}", 0},
    };
    for (const auto& [data, seconds] : cases) {
        // Without this the timer of one row would still run in the next, and a row that expects 0
        // could not show it.
        LiveScoringRequest::stopPolling();
        live->liveScoringStatsPeriodRequest("L", true);
        live->dataString(replyWith(data));
        EXPECT_EQ(live->pollTimer()->running() ? live->pollTimer()->repeatCount() : 0, seconds) << data;
    }
}

TEST_F(Transport, RepliesToEarlierChatsAndViewsAreNeitherMergedNorAnnounced)
{
    const std::string line = "{'chatMessages':[{'text':'hello','timestamp':7}]}";
    const auto chat = make<ChatRequest>(queue);
    listen(chat, ServerRequest::DATA_UPDATED, "chat");

    // The second reply addresses member 0, since that request is a batch with the chat in it.
    script({ok(line), {.body = replyWith(line, "0")}, ok(line)});
    queue->newRequests({chat, make<Requests>(Requests::Members{chat})});
    // The new chat begins while two requests for the former one are queued, so their replies
    // complete but are neither merged nor announced. The false afterwards keeps the waiting batch
    // from being flushed.
    chat->newChat("L");
    queue->newRequest(chat, false);
    driver.settle();
    EXPECT_THAT(heard, ElementsAre("complete", "complete", "complete", "chat"));
    // One "hello" splits the text into two pieces; a merged earlier reply would add a third.
    EXPECT_EQ(split(chat->messageText(), "hello").size(), 2u);

    const auto live = make<LiveScoringStatsPeriodRequest>(queue, 20);
    listen(live, LiveScoringStatsPeriodRequest::NEW_LIVE_VIEW_LOADED, "view");
    listen(live, LiveScoringRequest::REFRESH_LIVE_SCORING, "poll");
    LiveScoringRequest::startPolling(live, 1);
    heard.clear();
    script({ok("{'clientId':'old','matchups':['a_b']}"), ok("{'clientId':'new'}")});
    for (int view = 0; view < 2; ++view) {
        live->liveScoringStatsPeriodRequest("L", true);
        queue->newRequest(live);
    }
    // Two seconds is longer than the one-second poll started above, yet no "poll" is heard while
    // views load. The old view's matchups must not reach the summary either.
    driver.wait(2000);
    driver.settle();
    EXPECT_THAT(heard, ElementsAre("complete", "complete", "view"));
    EXPECT_TRUE(live->liveSummary(true, {}).isNone());
}

}  // namespace
}  // namespace model
