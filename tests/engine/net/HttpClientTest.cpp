// The HTTP client against local servers: what a request sends, and every way an exchange can fail.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "tests/engine/net/support/LocalHttpServer.h"

using namespace std::chrono_literals;
using engine::net::HttpClient;
using engine::net::HttpError;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

namespace {

// Polls the client until the exchange ends (or the test's own limit passes).
std::optional<HttpResponse> RunToEnd(HttpClient& client, HttpRequest request, std::chrono::milliseconds limit = 10s) {
    // Stays empty until the callback copies the response in, so an empty result tells the caller
    // that no answer came within the limit, which is different from a response that carries an
    // error.
    std::optional<HttpResponse> got;
    client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
    const auto until = std::chrono::steady_clock::now() + limit;
    // The client has to be polled for the callback to run, so the loop alternates polling with a
    // short sleep instead of blocking. It runs on the steady clock, which changes to the system
    // time don't affect.
    while (!got && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return got;
}

// Sets two limits: one second to connect, and the given time for the exchange. The method is left
// at the request's default, so a test that posts must set it afterwards.
HttpRequest Get(std::string url, std::chrono::milliseconds timeout = 3s) {
    HttpRequest r;
    r.url = std::move(url);
    r.connectTimeout = 1s;
    r.timeout = timeout;
    return r;
}

}  // namespace

TEST(HttpClient, SendsMethodHeadersAndBodyAndReadsTheReply) {
    testnet::LocalHttpServer server;
    server.Post("/echo", [](const testnet::ReceivedRequest& req) {
        testnet::Reply r;
        r.status = 201;
        r.body = "got " + req.body;
        r.headers = {{"ETag", "\"v1\""}};
        return r;
    });
    HttpClient client;
    HttpRequest req = Get(server.Url("/echo"));
    req.method = "POST";
    req.body = "a=1&b=2";
    req.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"api-key", "k123"}};
    auto resp = RunToEnd(client, req);
    ASSERT_TRUE(resp);
    EXPECT_TRUE(resp->Ok()) << resp->Describe();
    EXPECT_EQ(resp->status, 201);
    EXPECT_EQ(resp->body, "got a=1&b=2");
    // The server sent "ETag"; finding it as "etag" and as "ETAG" shows that response headers are
    // looked up without regard to case.
    EXPECT_EQ(resp->Header("etag"), "\"v1\"");
    EXPECT_EQ(resp->Header("ETAG"), "\"v1\"");
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // The test server stores header names in lower case and looks them up exactly, so the names
    // asked for here must be lower case even though the request sent "Content-Type".
    EXPECT_EQ(received[0].Header("api-key"), "k123");
    EXPECT_EQ(received[0].Header("content-type"), "application/x-www-form-urlencoded");
}

// Each fault ends the exchange with the right kind of failure, within its time-out.
TEST(HttpClient, EveryFaultEndsWithItsOwnFailure) {
    testnet::LocalHttpServer server;
    testnet::LocalHttpServer otherHost;
    testnet::SilentServer silent;
    server.Get("/500", [](auto&) { return testnet::Answer(500, "oops"); });
    // 10u << 20 is 10,485,760 bytes, sent with status 200, so the only thing wrong with this reply
    // is its size.
    server.Get("/huge", [](auto&) { return testnet::Answer(200, std::string(10u << 20, 'x')); });
    server.Get("/drip", [](auto&) {
        // 100 bytes with a second between them would take about 99 seconds. Data keeps arriving,
        // so a limit on silence alone would not end it; the 1500 ms limit on the whole exchange
        // must.
        testnet::Reply r = testnet::Answer(200, std::string(100, 'x'));
        r.dripInterval = 1000ms;
        return r;
    });
    otherHost.Get("/elsewhere", [](auto&) { return testnet::Answer(200, "{}"); });
    server.Get("/redirect", [&](auto&) {
        testnet::Reply r = testnet::Answer(302, "");
        r.headers = {{"Location", "http://localhost:" + std::to_string(otherHost.port()) + "/elsewhere"}};
        return r;
    });

    // The error says whether the exchange itself failed, and the status is the server's answer. A
    // 500, 404 or 302 is a complete exchange, so its error is None, yet it is still not Ok. When
    // the exchange fails the status must be 0, even for "/huge" and "/drip", whose servers had
    // begun a 200 reply.
    struct Case {
        const char* name;
        std::string url;
        HttpError error;
        long status;
        std::chrono::milliseconds timeout;
    };
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(testnet::UnusedPort()) + "/", HttpError::Connect, 0, 2s},
        {"never answers", silent.Url("/"), HttpError::Timeout, 0, 800ms},
        {"HTTP 500", server.Url("/500"), HttpError::None, 500, 2s},
        {"HTTP 404", server.Url("/missing"), HttpError::None, 404, 2s},
        {"10 MB body", server.Url("/huge"), HttpError::TooLarge, 0, 5s},
        {"1 byte per second", server.Url("/drip"), HttpError::Timeout, 0, 1500ms},
        {"redirect to another host", server.Url("/redirect"), HttpError::None, 302, 2s},
        {"TLS to a plain server", "https://127.0.0.1:" + std::to_string(server.port()) + "/500", HttpError::Tls, 0, 2s},
        {"not http", "ftp://127.0.0.1/file", HttpError::BadUrl, 0, 2s},
    };
    // One client serves all the cases in turn, so a failed exchange must also leave it fit for the
    // next one.
    HttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        auto resp = RunToEnd(client, Get(c.url, c.timeout));
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(resp) << "no answer at all";
        EXPECT_EQ(resp->error, c.error) << resp->Describe();
        EXPECT_EQ(resp->status, c.status) << resp->Describe();
        EXPECT_FALSE(resp->Ok());
        // The margin allows for polling and slow machines. For the drip case the bound is 1500 +
        // 1500 = 3000 ms, still far below the 99 seconds the full body would need.
        EXPECT_LT(took, c.timeout + 1500ms);
        // A failed exchange must not hand over part of a body, and its description must fit on one
        // line.
        if (!resp->Arrived()) {
            EXPECT_TRUE(resp->body.empty());
            EXPECT_EQ(resp->Describe().find('\n'), std::string::npos);
        }
    }
    EXPECT_EQ(otherHost.CountFor("/elsewhere"), 0u) << "a redirect was followed";
}

TEST(HttpClient, ACancelledRequestNeverCallsBack) {
    testnet::SilentServer silent;
    HttpClient client;
    bool called = false;
    // The short 300 ms limit matters: if cancelling did not work, the request would time out and
    // call back while the loop below is still polling.
    const auto id = client.Send(Get(silent.Url("/"), 300ms), [&](const HttpResponse&) { called = true; });
    client.Cancel(id);
    EXPECT_EQ(client.Pending(), 0u);
    // 60 rounds of 10 ms poll for at least 600 ms, twice the request's own limit, so a late
    // time-out callback would be seen.
    for (int i = 0; i < 60; ++i) {
        client.Poll();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_FALSE(called);
}

TEST(HttpClient, StoppingWithAnExchangeOpenReturnsPromptlyWithoutCallingBack) {
    testnet::SilentServer silent;
    bool called = false;
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the client while its request still has almost 30 seconds to
        // run. The 50 ms sleep gives the exchange time to get under way first.
        HttpClient client;
        client.Send(Get(silent.Url("/"), 30s), [&](const HttpResponse&) { called = true; });
        std::this_thread::sleep_for(50ms);
    }
    // The clock started before the client was made, so this covers its destructor too. Waiting for
    // the request's own limit would take 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(called);
}

TEST(HttpClient, CountsTheSocketsItOpens) {
    testnet::LocalHttpServer server;
    server.Get("/", [](auto&) { return testnet::Answer(200, "ok"); });
    // The count is shared by all clients in the process, so the test compares it with an earlier
    // reading instead of expecting a fixed number.
    const auto before = HttpClient::SocketsOpened();
    HttpClient client;
    ASSERT_TRUE(RunToEnd(client, Get(server.Url("/"))));
    EXPECT_GT(HttpClient::SocketsOpened(), before);
    const auto afterOk = HttpClient::SocketsOpened();
    ASSERT_TRUE(RunToEnd(client, Get("ftp://127.0.0.1/")));  // refused before any socket
    EXPECT_EQ(HttpClient::SocketsOpened(), afterOk);
}

// Through a World: callbacks run on the main thread at the start of a later frame, and a server
// that never answers never holds a frame up.
TEST(Network, CallbacksRunOnTheMainThreadInALaterFrameAndFramesNeverWait) {
    testnet::SilentServer silent;
    testnet::LocalHttpServer server;
    server.Get("/ok", [](auto&) { return testnet::Answer(200, "fine"); });
    engine::World world;
    engine::net::Network& net = engine::net::Network::For(world);
    // The client is made on the first Send, not with the Network; the same check after the sends
    // must give true.
    EXPECT_FALSE(net.HasClient());

    const auto mainThread = std::this_thread::get_id();
    std::optional<HttpResponse> hung, ok;
    // Remembers the frame of the sends, so that the callback's frame can be shown to be strictly
    // later.
    std::uint64_t sentInFrame = world.frameCount(), okFrame = 0;
    bool okOnMain = false;
    net.Send(Get(silent.Url("/"), 1500ms), [&](const HttpResponse& r) { hung = r; });
    net.Send(Get(server.Url("/ok")), [&](const HttpResponse& r) {
        ok = r;
        okFrame = world.frameCount();
        okOnMain = std::this_thread::get_id() == mainThread;
    });
    EXPECT_TRUE(net.HasClient());
    EXPECT_FALSE(ok) << "a callback ran inside Send";

    // Generous budget: a frame that waited for the network would take the full 1.5 s.
    constexpr auto kBudget = 250ms;
    std::chrono::steady_clock::duration slowest{};
    int frames = 0;
    // Six seconds leaves ample room for the silent request's 1500 ms limit, and ends the loop if
    // its callback never comes.
    const auto until = std::chrono::steady_clock::now() + 6s;
    while (!hung && std::chrono::steady_clock::now() < until) {
        const auto t0 = std::chrono::steady_clock::now();
        world.Step(1.0f / 60.0f);
        // Only the step is timed, not the sleep after it, so the slowest value is the time a frame
        // was really held up.
        slowest = std::max(slowest, std::chrono::steady_clock::now() - t0);
        ++frames;
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(hung);
    EXPECT_EQ(hung->error, HttpError::Timeout);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->Ok());
    EXPECT_TRUE(okOnMain);
    EXPECT_GT(okFrame, sentInFrame);
    EXPECT_LT(slowest, kBudget);
    // With 5 ms sleeps, 1.5 seconds has room for up to 300 frames; asking for more than 20 leaves
    // slack for a slow machine.
    EXPECT_GT(frames, 20) << "the frames did not keep running while the server hung";
}

TEST(Network, PostedWorkRunsOnTheMainThreadNextFrame) {
    engine::World world;
    engine::net::Network& net = engine::net::Network::For(world);
    const auto mainThread = std::this_thread::get_id();
    bool ran = false, onMain = false;
    // Joining at once means Post has returned and the thread is gone before the flags are read, so
    // work run on the posting thread would already show in the next check.
    std::thread([&] { net.Post([&] { ran = true; onMain = std::this_thread::get_id() == mainThread; }); }).join();
    EXPECT_FALSE(ran);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(net.HasClient()) << "posting work must not start the HTTP client";
}
