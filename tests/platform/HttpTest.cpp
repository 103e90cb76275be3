/*
 * Tests single HTTPS transfers against a local server, and the address helpers for hosts and
 * domains. A test scripts replies with serve, and starting a transfer clears the records that its
 * three callbacks then fill: the head, the whole reply, or a failure with whether the request was
 * sent. Most tests let the driver settle; those about time limits move the program's clock in step
 * with real time. The transfer must be held while it runs, because one without an owner reports
 * nothing.
 */
#include "drive/Driver.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Url.h"
#include "standin/TlsServer.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace platform {
namespace {

using namespace std::chrono_literals;
using standin::Delivery;
using testing::ElementsAre;
using Kind = HttpFailure::Kind;

class Http : public testing::Test {
protected:
    void serve(std::vector<standin::HttpResponse> replies, const std::vector<std::string>& names = {"localhost"})
    {
        // Replaces an earlier server and trusts the new one's certificate through the environment.
        // The replies must cover every request, as at() throws past the last one.
        server.emplace([replies, next = 0U](const standin::HttpRequest&) mutable { return replies.at(next++); }, names);
        setenv("KORBALT_CA_FILE", server->caFile().c_str(), 1);
    }

    HttpRequest post() const
    {
        return {.url = server->url("/req"), .method = HttpRequest::Method::POST, .contentType = "a/b", .body = "hello"};
    }

    Ref<HttpTransfer> start(const HttpRequest& request)
    {
        failures.clear();
        sent.clear();
        log.clear();
        // The head comes before its body, so it is logged as the bare status, such as "503". The
        // whole reply follows as a separate entry.
        return make<HttpTransfer>(
            request, HttpTransfer::Callbacks{
                         [this](const HttpResponse& head) { log.push_back(std::to_string(head.status) + head.body); },
                         [this](const HttpResponse& whole) { log.push_back((response = whole).body); },
                         [this](const HttpFailure& failure) {
                             failures.push_back(failure.kind);
                             sent.push_back(failure.requestSent);
                         },
                     });
    }

    void send(const HttpRequest& request)
    {
        const auto transfer = start(request);
        // Nothing may be called back from within the constructor, not even for a request that is
        // refused outright, since the caller does not hold the transfer yet.
        EXPECT_TRUE(log.empty() && failures.empty());
        driver.settle();
    }

    /// Lets the transfer end as on a phone, the program's clock never ahead of real time.
    void sendAsTimePasses(const HttpRequest& request)
    {
        const auto transfer = start(request);
        // Each round gives the transfer up to 10 ms before the program's clock moves by as much.
        // The thousand rounds allow 10 seconds, ten times the idle timeout that the tests set.
        constexpr int STEP = 10;
        for (int step = 0; step < 1000; ++step) {
            if (driver.host().runUntil([] { return HttpTransfer::inFlight() == 0; }, STEP))
                return;
            driver.wait(STEP);
        }
        FAIL() << "the transfer goes on";
    }

    drive::Driver driver;
    std::optional<standin::TlsServer> server;
    std::vector<std::string> log;
    std::vector<Kind> failures;
    std::vector<bool> sent;
    HttpResponse response;
};

/// Whether the HTTP library is loaded in this process.
bool httpLibraryLoaded()
{
    // On Linux this file lists what is mapped into the process, including libraries that were
    // loaded at run time.
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {}).find("libcurl") != std::string::npos;
}

/// What is loaded before the first transfer shows only in a process that has made none, so the test runs in a fresh
/// one of its own, also where its program runs all its tests in one process. The child's exit status is the verdict.
TEST_F(Http, TheLibraryIsLoadedByTheFirstTransferAndNotByWaitingForCommands)
{
    const auto verdict = [this] {
        int ends[2];
        // The byte waiting in the pipe lets the wait for input return at once. A failed setup
        // gives 2, apart from the 1 of a failed check.
        if (pipe(ends) != 0 || write(ends[1], "x", 1) != 1)
            return 2;
        driver.host().waitForInput(ends[0]);
        const bool loadedByWaiting = httpLibraryLoaded();

        serve({{200, {}, "ok"}});
        send(post());
        const bool answered = log == std::vector<std::string>{"200", "ok"};
        const bool loadedByTransfer = httpLibraryLoaded();
        std::cerr << "loaded by waiting: " << loadedByWaiting << ", answered: " << answered
                  << ", loaded by the transfer: " << loadedByTransfer << "\n";
        return !loadedByWaiting && answered && loadedByTransfer ? 0 : 1;
    };
    // The child ends without its destructors, so it removes what it made itself: the server's certificate file and its
    // own scratch folder.
    const auto end = [&](int status) {
        server.reset();
        support::removeScratchFolder();
        std::_Exit(status);
    };
    // In this style the child starts the program afresh instead of going on from a fork, so no
    // earlier test's transfer has loaded the library there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(end(verdict()), testing::ExitedWithCode(0), "");
}

TEST_F(Http, AnErrorStatusCompletesWithItsHeadersFirstAndRepeatedOnesApart)
{
    // The two cookies differ in the case of their header's name, yet a lookup in a third spelling
    // finds both, in order and not joined into one value.
    serve({{503, {{"set-cookie", "a=1"}, {"Set-Cookie", "b=2"}}, "busy"}, {}});
    HttpRequest request = post();
    request.headers = {{"DEVICE", "x y"}};
    send(request);

    EXPECT_THAT(log, ElementsAre("503", "busy"));
    EXPECT_THAT(response.headerValues("SET-COOKIE"), ElementsAre("a=1", "b=2"));

    send(post());
    const auto seen = server->requests();
    EXPECT_EQ(seen[0].body, "hello");
    EXPECT_EQ(seen[0].header("Content-Type"), "a/b");
    EXPECT_EQ(seen[0].header("DEVICE"), "x y");
    // Cookies of a reply are not sent back by the transfer itself; a caller that wants one must
    // set it. The second request opens a new connection but resumes the TLS session.
    EXPECT_FALSE(seen[1].header("Cookie"));
    EXPECT_NE(seen[1].connection, seen[0].connection);
    EXPECT_TRUE(seen[1].resumed);
}

TEST_F(Http, AnUntrustedOrMisnamedServerGetsNoRequest)
{
    // The certificate is trusted but names another host. The next part has the right name but no
    // trusted root, which is why the variable is unset after serve has set it.
    serve({{}}, {"elsewhere.example"});
    send(post());
    EXPECT_THAT(failures, ElementsAre(Kind::SECURITY));
    EXPECT_TRUE(server->requests().empty());

    serve({{}});
    unsetenv("KORBALT_CA_FILE");
    send(post());
    EXPECT_THAT(failures, ElementsAre(Kind::SECURITY));
    EXPECT_TRUE(server->requests().empty());

    // Roots that the settings name in a file too large to hold only roots are not read.
    serve({{}});
    const auto roots = support::scratchFolder() / "roots.pem";
    // Line breaks after the certificate leave its content valid, so the extra 1 MiB is the only
    // reason for refusing the file.
    support::writeFile(roots, support::readFile(server->caFile()) + std::string(1 << 20, '\n'));
    setenv("KORBALT_CA_FILE", roots.c_str(), 1);
    send(post());
    EXPECT_THAT(failures, ElementsAre(Kind::SECURITY));
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(Http, AConnectionClosedEarlyIsOneFailureAndOnePost)
{
    serve({{}, {.delivery = Delivery::Cut}, {.body = "0123456789", .delivery = Delivery::CutInBody}});
    // Uses up the first reply, so that the posts follow a transfer that succeeded.
    send({.url = server->url()});

    // The server has seen one request before the loop. Its count rises to 2 and 3, one for each
    // post, so a post whose connection breaks is not sent again.
    for (const std::size_t expected : {2, 3}) {
        send(post());
        EXPECT_THAT(failures, ElementsAre(Kind::CONNECTION));
        EXPECT_EQ(server->requests().size(), expected);
    }
}

TEST_F(Http, AFailureTellsWhetherTheRequestMayHaveReachedTheServer)
{
    serve({{}}, {"elsewhere.example"});
    send(post());
    EXPECT_THAT(sent, ElementsAre(false)) << "no secure connection";

    serve({{}});
    // The address must be taken while the server still exists; once it is gone, nothing listens on
    // that port.
    const std::string closed = server->url("/req");
    server.reset();
    send({.url = closed, .method = HttpRequest::Method::POST, .body = "hello"});
    EXPECT_THAT(failures, ElementsAre(Kind::CONNECTION));
    EXPECT_THAT(sent, ElementsAre(false)) << "no connection";

    serve({{.delivery = Delivery::Cut},
           {.body = "0123456789", .delivery = Delivery::CutInBody},
           {.delivery = Delivery::Held},
           {.body = std::string(5000, 'x')}});
    HttpRequest request = post();
    request.idleTimeout = 1000;
    request.replyLimit = 4000;
    // The kinds follow the order of the replies: cut before the reply, cut within it, held until
    // the time runs out, and 5,000 bytes against a limit of 4,000. In all four the server may have
    // acted on the request, so it counts as sent.
    for (const Kind kind : {Kind::CONNECTION, Kind::CONNECTION, Kind::TIMEOUT, Kind::TOO_LARGE}) {
        sendAsTimePasses(request);
        EXPECT_THAT(failures, ElementsAre(kind));
        EXPECT_THAT(sent, ElementsAre(true));
    }
}

TEST_F(Http, AReplyEndsWhenNothingComesForTheWholeTimeOutOrOnceBegunItCrawlsBelowTheLeastRate)
{
    // The steady reply spans three windows, each bringing four times the least rate, so that only a stall of most of a
    // window on a loaded machine could cut it.
    const std::string body(1500, 'x');
    // At 2 ms a byte the first body takes 3 seconds and brings 500 bytes in each window of 1,000
    // ms, so the least rate is 125. At 50 ms only 20 arrive, which is too slow although something
    // keeps coming.
    serve({{.body = body, .pace = 2ms}, {.body = body, .pace = 50ms}, {.delivery = Delivery::Held}});
    HttpRequest request = post();
    request.idleTimeout = 1000;

    sendAsTimePasses(request);
    EXPECT_THAT(log, ElementsAre("200", body)) << "a slow reply that keeps its pace";
    for (const char* ending : {"a reply that crawls", "a reply that never comes"}) {
        sendAsTimePasses(request);
        EXPECT_THAT(failures, ElementsAre(Kind::TIMEOUT)) << ending;
    }
}

TEST_F(Http, RedirectsAreFollowedOnlyOnRequestAndOnlyOnTheWeb)
{
    const standin::HttpResponse moved{302, {{"Location", "/next"}}};
    serve({moved, moved, {.body = "there"}, {302, {{"Location", "file:///etc/passwd"}}}});

    HttpRequest request = post();
    // A POST is not followed even when asked: it ends with the 302 itself. The GET after it is
    // followed, and only the final reply is reported.
    request.followRedirects = true;
    send(request);
    EXPECT_THAT(log, ElementsAre("302", ""));

    send({.url = server->url(), .followRedirects = true});
    EXPECT_THAT(log, ElementsAre("200", "there"));
    // A redirect to a file address fails as a bad request instead of reading the file.
    send({.url = server->url(), .followRedirects = true});
    EXPECT_THAT(failures, ElementsAre(Kind::BAD_REQUEST));
}

TEST_F(Http, BadRequestsAndHugeRepliesFail)
{
    serve({{.body = std::string(5000, 'x')}});
    // The first two fail before anything is sent, the second because a line break in a value would
    // start a header of its own. Only the oversized reply needs the server, hence the count of 1.
    const std::pair<HttpRequest, Kind> cases[] = {
        {{.url = "file:///etc/passwd"}, Kind::BAD_REQUEST},
        {{.url = server->url(), .headers = {{"A", "b\r\nC: d"}}}, Kind::BAD_REQUEST},
        {{.url = server->url(), .replyLimit = 4000}, Kind::TOO_LARGE},
    };
    for (const auto& [request, kind] : cases) {
        send(request);
        EXPECT_THAT(failures, ElementsAre(kind));
    }
    EXPECT_EQ(server->requests().size(), 1U);
}

/// A wait gives up on a transfer that nothing moves on, however short its patience, and not before: the transfer
/// still completes once its reply comes.
TEST_F(Http, AWaitGivesUpOnATransferThatNothingMovesOn)
{
    constexpr int SHORT_PATIENCE = 200;
    serve({{.body = "late", .delivery = Delivery::Held}});
    const auto transfer = start(post());
    const auto done = [] { return HttpTransfer::inFlight() == 0; };

    // The wait returns false once its 200 ms are up and leaves the transfer as it is, so releasing
    // the reply later still completes it.
    EXPECT_FALSE(driver.host().runUntil(done, SHORT_PATIENCE));
    EXPECT_THAT(log, ElementsAre());
    server->release();
    driver.settle();
    EXPECT_THAT(log, ElementsAre("200", "late"));
}

TEST_F(Http, ARunningTransferIsListedAndNothingIsReportedAfterACancelOrWithoutAnOwner)
{
    serve({{.delivery = Delivery::Held}, {.body = "second"}});
    const auto transfer = start(post());
    // The request must have arrived before it is cancelled, so that releasing the reply first puts
    // an answer on its way that the cancel has to silence.
    driver.waitUntil([&] { return !server->requests().empty(); });
    const auto running = HttpTransfer::requestsInFlight();
    ASSERT_EQ(running.size(), 1U);
    EXPECT_EQ(running[0].body, "hello");
    server->release();
    transfer->cancel();
    // The result is dropped at once, so this transfer has no owner and the failure of its address
    // goes unreported.
    start({.url = "nonsense"});
    EXPECT_EQ(HttpTransfer::inFlight(), 0);

    send(post());
    EXPECT_THAT(log, ElementsAre("200", "second"));
    EXPECT_TRUE(failures.empty());
}

TEST(Url, OnlyAHostWithAnOptionalPortIsTakenFromAnAddress)
{
    // The scheme's case does not matter, and a question mark ends the host as a slash does. User
    // info, a port above 65535, a space or an empty host yields nothing, and an address within the
    // query of a relative path is not mistaken for the host.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://a-1.example/x?y", "a-1.example"},
        {"HTTP://localhost:8443?q=/", "localhost:8443"},
        {"https://[::1]:1", "[::1]:1"},
        {"https://user@evil.example/", {}},
        {"https://a.example:65536", {}},
        {"https://a b/", {}},
        {"https:///x", {}},
        {"/go?to=https://evil.example", {}},
        {"ftp://a.example", {}},
    };
    for (const auto& [url, host] : cases)
        EXPECT_EQ(hostOf(url), host) << url;
}

TEST(Url, HostsShareADomainOnlyBelowOnePublicSuffix)
{
    // Case and port are ignored. Two names match when they share one label below a public suffix:
    // with co.uk as the suffix, a.example.co.uk and b.example.co.uk share "example". A suffix by
    // itself matches nothing below it, and numeric addresses must be equal.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"korbalt.example", "API.korbalt.example:8443", true},
        {"a.example.co.uk", "b.example.co.uk", true},
        {"korbalt.example", "korbalt.example.net", false},
        {"example.co.uk", "other.co.uk", false},
        {"co.uk", "example.co.uk", false},
        {"one.github.io", "two.github.io", false},
        {"localhost:1", "localhost:2", true},
        {"localhost", "api.localhost", false},
        {"127.0.0.1", "10.0.0.1", false},
        {"127.0.0.1:1", "127.0.0.1:2", true},
        {"[::1]:1", "[::2]:1", false},
    };
    // The answer must not depend on which host comes first, so each pair is tried both ways.
    for (const auto& [host, other, same] : cases) {
        EXPECT_EQ(sameRegistrableDomain(host, other), same) << host << " " << other;
        EXPECT_EQ(sameRegistrableDomain(other, host), same) << other << " " << host;
    }
}

}  // namespace
}  // namespace platform
