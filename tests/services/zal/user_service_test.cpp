/*
 * Tests the user-service requests from the stored values they send to the replies they store. One
 * fixture runs the real client over TLS against a loopback server, which passes requests to
 * `HandleUserRequest` or gives a canned reply. The other runs in process, where `Outages` stalls
 * or fails calls and `game->Run` moves the time past timeouts and retries. Most requests take
 * their tokens from `ZALConfig`, so tests that need real ones authenticate first. The last test
 * calls the handler directly, without a client.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/files/preferences.h"
#include "platform/user_service/request_handler.h"
#include "services/device/kiro2android.h"
#include "services/service_record.h"
#include "services/zal/requests.h"
#include "services/zal/zal_config.h"
#include "services/zal/zal_records.h"
#include "support/loopback_server.h"
#include "support/service_test.h"

using namespace engine;
using namespace OrloFramework::ZAL;
using namespace testing;
using EventType = DeviceReceiveOpenRequest::EventType;

namespace {

/// The real client against the stand-in's handler, over TLS.
class UserServiceOverTls : public ServiceTest {
protected:
    UserServiceOverTls() {
        // The server, a member, is already built here, so its address is known. The client is
        // pointed at the same `ca.pem` that the server was given, and both must be in the settings
        // before the services start.
        UseSettings({{"zalUrl", server.Url()}, {"caFile", folder / "ca.pem"}, {"ZALSetting", {{"appID", "app-1"}}}});
        StartServices();
    }

    /// Gives this answer in place of the handler's.
    void AnswerWith(int status, std::string body) {
        // The server's handler runs on another thread and reads `canned_` under this lock.
        const std::scoped_lock lock(mutex_);
        canned_ = WebResponse::Reply(status, std::move(body));
    }

    /// What the server saw of a request that it accepted.
    LoopbackServer::Request Exchange(const std::shared_ptr<RequestBase>& request) {
        // Shared with the callback, which may still run after this function has given up waiting.
        const auto done = std::make_shared<bool>();
        request->SetSuccessCallBack([done] { *done = true; }).Send();
        // A failed request logs its URL, which ends the wait early; `*done` then tells success
        // from failure, so a refusal shows up at once and not as a timeout.
        EXPECT_TRUE(Await([&] { return *done || Logged(request->RequestURL()); }) && *done) << request->RequestURL();
        return server.Requests().at(server.Requests().size() - 1);
    }

    /// The request's line, its own headers and its body.
    static std::string Wire(const LoopbackServer::Request& request) {
        std::string text = request.method + " " + request.path + " " + request.Header("Content-Type");
        for (const auto& [name, value] : request.headers) {
            // Headers that the transport adds by itself, such as the host, are left out so that
            // the text can be compared exactly.
            if (name.starts_with("X-")) text += fmt::format(" {}={}", name, value);
        }
        return text + " " + request.body;
    }

private:
    WebResponse Serve(const LoopbackServer::Request& request) {
        const std::scoped_lock lock(mutex_);
        // A canned reply serves every request from then on, until another replaces it.
        return canned_ ? *canned_ : HandleUserRequest(accounts_, request.path, request.headers, request.body);
    }

    platform::Accounts accounts_{folder / "server.db", 1};
    std::mutex mutex_;
    std::optional<WebResponse> canned_;

protected:
    // Declared after the accounts, the lock and the canned reply, because its handler uses them:
    // they are built before it and destroyed after it.
    LoopbackServer server{[this](const auto& request) { return Serve(request); }, folder / "ca.pem"};
};

TEST_F(UserServiceOverTls, AuthenticatesAndRenewsBothTokens) {
    EXPECT_EQ(Wire(Exchange(std::make_shared<AuthUserRequest>())),
              R"(POST /auth/api/v1/tokens/provider/secret application/json X-APP-ID=app-1 {"secret":")" +
                  ZALConfig::ZAL_DEVICE_ID() + "\"}");
    const std::string uid = ZALConfig::ZAL_UID(), token = ZALConfig::ZAL_TOKEN();
    const std::string customToken = ZALConfig::ZAL_NIMBU_TOKEN();
    EXPECT_TRUE(ZALConfig::ZAL_NEWUSER());
    // Signing in leaves both renewal times at 0; only the renewals below set them.
    EXPECT_EQ(ZALConfig::ZAL_TOKEN_TIME() + ZALConfig::ZAL_NIMBU_TOKEN_TIME(), 0);
    EXPECT_EQ(Preferences::GetString("eventUrl"), server.Url() + "push/api/v1/push/app/event");

    // The trailing space is the one that `Wire` puts before the body, which is empty for both
    // renewals.
    const std::string headers = fmt::format(" application/json X-ACCESS-TOKEN={} X-APP-ID=app-1 X-UID={} ", token, uid);
    EXPECT_EQ(Wire(Exchange(std::make_shared<RefreshNimbuTokenRequest>())),
              "POST /auth/api/v1/renewals/nimbu" + headers);
    EXPECT_EQ(Wire(Exchange(std::make_shared<RefreshTokenRequest>())), "POST /auth/api/v1/renewals/token" + headers);
    EXPECT_NE(ZALConfig::ZAL_TOKEN(), token);
    EXPECT_NE(ZALConfig::ZAL_NIMBU_TOKEN(), customToken);
    // The smaller of the two is checked, so both times must have been set from the clock.
    EXPECT_GE(std::min(ZALConfig::ZAL_TOKEN_TIME(), ZALConfig::ZAL_NIMBU_TOKEN_TIME()), kStartTime);

    // The same device id signs in to the same account, which is no longer new.
    Exchange(std::make_shared<AuthUserRequest>());
    EXPECT_EQ(ZALConfig::ZAL_UID(), uid);
    EXPECT_FALSE(ZALConfig::ZAL_NEWUSER());
}

TEST_F(UserServiceOverTls, SendsTheDeviceRecordAndThePushReportFieldByField) {
    Exchange(std::make_shared<AuthUserRequest>());
    Kiro2Android::FromAndroid("Acme$en$Slab$unused$Europe/Oslo$en_NO$NO");
    ZALConfig::SetZAL_PUSH_TOKEN("push-1");
    const std::string headers = " application/json X-ACCESS-TOKEN=" + ZALConfig::ZAL_TOKEN() + " X-APP-ID=app-1 ";
    // Doubled braces stand for single ones in the format. `{0}` appears twice because the device
    // id is sent as `androidId` too. The comparison is on text, so the order of the fields counts
    // as well.
    const std::string device = fmt::format(
        R"({{"deviceId":"{0}","uid":"{1}","androidId":"{0}","appCountry":"NO","deviceCountry":"NO","language":"en",)"
        R"("locale":"en_NO","deviceToken":"push-1","deviceType":"android","pushType":"VPQ",)"
        R"("appIdentifier":"org.example.heldra","appVersion":"1.6.1","brand":"Acme","model":"Slab",)"
        R"("timezone":"Europe/Oslo","pushNotificationEnable":true}})",
        ZALConfig::ZAL_DEVICE_ID(), ZALConfig::ZAL_UID());
    EXPECT_EQ(Wire(Exchange(std::make_shared<DeviceInfoUploadRequest>())),
              "POST /device/api/v1/devices" + headers + device);

    // The start time is 12:00:00 UTC, so 65 seconds later gives the `12:01:05Z` below.
    WallClock::Set(kStartTime + 65);
    EXPECT_EQ(Wire(Exchange(std::make_shared<DeviceReceiveOpenRequest>(R"({"a":1})", EventType::DeviceOpen))),
              "POST /push/api/v1/push/app/event" + headers +
                  R"({"eventType":"DeviceOpen","appEventTime":"2026-03-02T12:01:05Z","deviceData":)" + device +
                  R"(,"serverParams":"{\"a\":1}"})");
    // Without parameters the report falls back to a default text.
    EXPECT_THAT(Exchange(std::make_shared<DeviceReceiveOpenRequest>(std::nullopt, EventType::DeviceReceive)).body,
                AllOf(HasSubstr("\"DeviceReceive\""), HasSubstr("Daily-Job-20200812")));

    // The debug text may name the model but must leave out the push token and the device id.
    EXPECT_THAT(DebugText(DeviceReceiveOpenPushData("DeviceOpen", "x")),
                AllOf(HasSubstr("brand:Acme, model:Slab"), Not(HasSubstr("push-1")),
                      Not(HasSubstr(ZALConfig::ZAL_DEVICE_ID()))));
}

TEST_F(UserServiceOverTls, RetriesEveryFiveSecondsWithFreshValuesAndThenGivesUp) {
    // The body starts with `token-`, like the tokens set below, so the last check covers both the
    // reply and the sent tokens.
    AnswerWith(500, "token-in-the-reply");
    // Nothing here keeps the request, so it has to stay alive by itself between its attempts.
    std::make_shared<RefreshTokenRequest>()->SetRetryTimes(3).SetSuccessCallBack([] { FAIL(); }).Send();
    const std::string failure =
        server.Url() + "auth/api/v1/renewals/token reqeust fail. /n [responseCode:500, result:ProtocolError, error:";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(Await([&] { return Logged(failure) == attempt; }));
        // The count is compared with a bool: 0 after the first two failures and 1 after the third.
        EXPECT_EQ(Logged("请求超出重试次数限制，请求失败"), attempt == 3);
        game->Run(4.9);
        // Set 4.9 s after the failure, just before the retry at 5 s. The third request must
        // therefore carry `token-2`, which shows that headers are built anew for each attempt.
        ZALConfig::SetZAL_TOKEN(fmt::format("token-{}", attempt));
        game->Run(0.2);
    }
    const auto requests = server.Requests();
    // The loop also waited 5.1 s after the third failure, so a fourth attempt would have been
    // counted.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].Header("X-ACCESS-TOKEN"), "token-2");
    EXPECT_EQ(Logged("token-"), 0);
}

TEST_F(UserServiceOverTls, EndsAtOnceOnAReplyThatItCannotRead) {
    // In turn: no text, no JSON, the wrong type, no data, null data, a missing token of either
    // kind, a wrong type for `newUser`, a reply cut short, and arrays nested 100,000 deep, which
    // could exhaust the stack of a parser that recurses. `hush` marks values that must not reach
    // the log.
    const std::string replies[] = {"",
                                   "<html>",
                                   "[]",
                                   "{}",
                                   R"({"data":null})",
                                   R"({"data":{"uid":"u","nimbuToken":"hush"}})",
                                   R"({"data":{"uid":"u","token":"hush"}})",
                                   R"({"data":{"uid":"u","token":"hush","nimbuToken":"hush","newUser":"hush"}})",
                                   R"({"data":{"uid":"u","token":"hush)",
                                   R"({"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    int sent = 0;
    for (const std::string& reply : replies) {
        AnswerWith(200, reply);
        std::make_shared<AuthUserRequest>()->SetSuccessCallBack([] { FAIL(); }).Send();
        ++sent;
        // The log keeps its earlier lines, so the count grows by one for each reply; a retry would
        // push it past `sent`.
        ASSERT_TRUE(Await([&] { return Logged("cannot be read") == sent; })) << reply;
    }
    // A renewal of the access token needs `token`; the other token does not stand in for it.
    AnswerWith(200, R"({"data":{"nimbuToken":"hush"}})");
    std::make_shared<RefreshTokenRequest>()->Send();
    ASSERT_TRUE(Await([&] { return Logged("cannot be read") == sent + 1; }));

    // Some replies held a valid `uid` or token beside the bad part, so empty values show that a
    // reply is stored whole or not at all.
    EXPECT_EQ(ZALConfig::ZAL_UID() + ZALConfig::ZAL_TOKEN() + ZALConfig::ZAL_NIMBU_TOKEN(), "");
    EXPECT_EQ(ZALConfig::ZAL_TOKEN_TIME(), 0);
    // `reqeust fail` is what the retried failures log, so its absence shows that unreadable
    // replies do not take that path.
    EXPECT_EQ(Logged("hush") + Logged("reqeust fail"), 0);
}

TEST_F(UserServiceOverTls, KeepsLargeNumbersAndNeverSendsATokenWithALineBreak) {
    // The number is 2^53 + 1, which a double would round to 9007199254740992. The `\r\n` is a JSON
    // escape, so the stored token holds a real line break.
    AnswerWith(200, R"({"data":{"uid":"u","token":"a\r\nX-Admin: 1","nimbuToken":"n","uidInt":9007199254740993}})");
    Exchange(std::make_shared<AuthUserRequest>());
    EXPECT_EQ(Preferences::GetString("ZAL_UID_INT"), "9007199254740993");

    // As a header value this token would begin a second header, so the request is dropped with a
    // log line, and the server has still seen only the sign-in.
    std::make_shared<RefreshTokenRequest>()->Send();
    ASSERT_TRUE(Await([] { return Logged("line break"); }));
    EXPECT_EQ(server.Requests().size(), 1u);
}

using UserServiceInProcess = ServiceTest;

TEST_F(UserServiceInProcess, RetriesWithoutLimitAndTimesOutAfterTenSeconds) {
    StartServices();
    Outages().Stall(Call::UserService);
    bool done = false;
    // Zero retries means no limit.
    std::make_shared<AuthUserRequest>()->SetRetryTimes(0).SetSuccessCallBack([&] { done = true; }).Send();
    game->Run(9.9);
    EXPECT_EQ(Logged("reqeust fail"), 0);
    // The total is now 10.1 s, just past the timeout of ten.
    game->Run(0.2);
    EXPECT_EQ(Logged("responseCode:0, result:ConnectionError"), 1);

    Outages().Heal(Call::UserService);
    Outages().Fail(Call::UserService, 20);
    // Retries come every 5 s: twenty fail over about 100 s and the next succeeds, which fits in
    // 110. The calls are 1 stalled + 20 failed + 1 answered = 22.
    EXPECT_TRUE(game->RunUntil([&] { return done; }, 110));
    EXPECT_EQ(Outages().Count(Call::UserService), 22);
}

TEST_F(UserServiceInProcess, IsSentNoPushReportWithoutAPushToken) {
    StartServices();
    // This token alone is not enough: with no push token both requests stay unsent, and 6 s is
    // long enough to catch a retry too.
    ZALConfig::SetZAL_NIMBU_TOKEN("sign-in");
    std::make_shared<DeviceInfoUploadRequest>()->Send();
    std::make_shared<DeviceReceiveOpenRequest>("x", EventType::DeviceOpen)->Send();
    game->Run(6);
    EXPECT_EQ(Outages().Count(Call::UserService), 0);
}

TEST_F(UserServiceInProcess, RefusesWhatIsNotAuthorised) {
    using Token = platform::Accounts::Token;
    StartServices();
    platform::Accounts& accounts = platform::Accounts::Get();
    const std::string anna = accounts.Authenticate("anna").uid, ben = accounts.Authenticate("ben").uid;
    const std::string token = accounts.Issue(Token::Access, anna);
    const auto renew = [&](const std::string& uid, const std::string& accessToken) {
        const WebHeaders headers{{"X-APP-ID", "app"}, {"X-UID", uid}, {"X-ACCESS-TOKEN", accessToken}};
        return HandleUserRequest(accounts, "/auth/api/v1/renewals/nimbu", headers, "").status;
    };
    EXPECT_EQ(renew(anna, token), 200);
    // The token is valid but was issued to the other account.
    EXPECT_EQ(renew(ben, token), 401);
    EXPECT_EQ(renew(anna, "' OR 1=1 --"), 401);
    // A token of the right account but of the other kind is refused as well.
    EXPECT_EQ(renew(anna, accounts.Issue(Token::Custom, anna)), 401);
    // A body without a usable secret is a malformed request, hence 400 and not the 401 of a bad
    // token.
    for (const char* body : {"", "[]", R"({"secret":""})", R"({"secret":7})"}) {
        EXPECT_EQ(HandleUserRequest(accounts, "/auth/api/v1/tokens/provider/secret", {{"X-APP-ID", "a"}}, body).status,
                  400);
    }
}

}  // namespace
