/*
 * Runs web transfers against servers on the same machine and checks both what the caller gets back
 * and whether a request reached the server. Most requests go through Fetch, which returns the
 * finished response; the test of destruction holds a transfer itself. A server given a certificate
 * path is reached with that file as caFile, while plain servers need allowPlainHttp.
 */
#include "engine/web/web_transfer.h"

#include <latch>

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/loopback_server.h"

using namespace engine;
using testing::HasSubstr;

namespace {

WebResponse Hello(const LoopbackServer::Request&) {
    return WebResponse::Reply(200, "hello");
}

WebResponse Fetch(WebRequest request) {
    return WebTransfer(std::move(request)).Response();
}

using WebTransfers = GameTest;

TEST_F(WebTransfers, TrustOnlyACertificateOfAKnownAuthorityForTheRightHost) {
    const std::string right = folder / "right.pem", wrong = folder / "wrong.pem";
    // The impostor's certificate is issued for another host name, so it must be refused even when
    // its own file is given as the authority.
    const LoopbackServer server(Hello, right), impostor(Hello, wrong, "DNS:elsewhere.test");

    EXPECT_EQ(Fetch({.url = server.Url()}).result, WebResult::ConnectionError);
    EXPECT_EQ(Fetch({.url = server.Url(), .caFile = wrong}).result, WebResult::ConnectionError);
    EXPECT_EQ(Fetch({.url = impostor.Url(), .caFile = wrong}).result, WebResult::ConnectionError);
    // This has to come before the last fetch, which does reach the server.
    EXPECT_TRUE(server.Requests().empty() && impostor.Requests().empty());
    EXPECT_EQ(Fetch({.url = server.Url(), .caFile = right}).body, "hello");
}

TEST_F(WebTransfers, SendNothingThatIsUnsafe) {
    const LoopbackServer server(Hello);
    // In turn: plain HTTP that was not allowed, a scheme other than HTTP, a line break in a
    // header's value and one in a header's name.
    const WebRequest requests[] = {
        {.url = server.Url()},
        {.url = "file:///etc/passwd", .allowPlainHttp = true},
        {.url = server.Url(), .headers = {{"X-Token", "secret\r\nX-Admin: 1"}}, .allowPlainHttp = true},
        {.url = server.Url(), .headers = {{"X-Admin: 1\nX-Token", "secret"}}, .allowPlainHttp = true}};
    for (const WebRequest& request : requests) {
        const WebResponse response = Fetch(request);
        EXPECT_EQ(response.result, WebResult::ConnectionError) << request.url;
        // The error text must not repeat header values, since errors tend to end up in logs.
        EXPECT_THAT(response.error, Not(HasSubstr("secret")));
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebTransfers, FollowNoRedirectAndBoundTheReply) {
    const LoopbackServer target(Hello);
    const LoopbackServer redirect([&](const auto&) { return WebResponse::Reply(307, target.Url()); });

    const WebResponse response = Fetch({.url = redirect.Url(), .allowPlainHttp = true});
    EXPECT_EQ(response.result, WebResult::ProtocolError);
    EXPECT_EQ(response.status, 307);
    EXPECT_TRUE(target.Requests().empty());

    // The limit is inclusive: "hello" has 5 bytes, so 5 lets it through and 4 does not.
    EXPECT_EQ(Fetch({.url = target.Url(), .allowPlainHttp = true, .maxReplyBytes = 5}).body, "hello");
    EXPECT_EQ(Fetch({.url = target.Url(), .allowPlainHttp = true, .maxReplyBytes = 4}).error, "The reply is too large");
}

TEST_F(WebTransfers, EndOnATimeOutOrWhenDestroyedWhileTheServerIsSilent) {
    // Holds the handlers back until the end of the test. It is declared before the server because
    // the handler uses it.
    std::latch release(1);
    const LoopbackServer server([&](const auto& request) {
        release.wait();
        return Hello(request);
    });
    {
        // With a timeout of an hour, leaving this scope is quick only if destroying the transfer
        // abandons the request.
        const WebTransfer transfer({.url = server.Url(), .timeout = std::chrono::hours(1), .allowPlainHttp = true});
        while (server.Requests().empty()) std::this_thread::yield();
        EXPECT_FALSE(transfer.IsDone());
    }
    const WebRequest impatient{.url = server.Url(), .timeout = std::chrono::milliseconds(50), .allowPlainHttp = true};
    EXPECT_THAT(Fetch(impatient).error, HasSubstr("Timeout"));
    // One count opens the latch for good, so the handlers of both requests can return.
    release.count_down();
}

}  // namespace
