/*
 * Follows the cloud services from the start-up check through sign-in, push messages, stored
 * documents, remote values and crash reports. The fixture starts the services and listens to three
 * sign-in events, noting "success", "fail" or the user's id in one list. StartPlatform then starts
 * the cloud itself, and BeginAgain restarts the game over the same data folder. User id and tokens
 * live in ZALConfig, which the tests change to bring about a certain sign-in.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/files/database.h"
#include "engine/files/preferences.h"
#include "platform/cloud/messaging.h"
#include "platform/user_service/accounts.h"
#include "services/analytics/analytics.h"
#include "services/cloud/game_remote_config_manager.h"
#include "services/cloud/nimbu_service.h"
#include "services/cloud/nimbu_util.h"
#include "services/zal/zal_config.h"
#include "support/service_test.h"

using namespace OrloFramework;
using namespace testing;
using nlohmann::json;
using ZAL::ZALConfig;

namespace {

class Cloud : public ServiceTest {
protected:
    Cloud() { Begin(); }

    void Begin() {
        StartServices();
        heard.clear();
        // The listeners belong to this object, so a new run needs a new one before they are added
        // again.
        owner_.emplace();
        EventManager::Add(Event::NIMBUAUTHSUCESS, *owner_, [this] { heard.push_back("success"); });
        EventManager::Add(Event::NIMBUAUTHFAIL, *owner_, [this] { heard.push_back("fail"); });
        // Notes the id itself, so a sign-in that was restored can be told from a fresh "success".
        EventManager::Add(Event::NIMBUAUTHEFFECT, *owner_, [this](const std::string& uid) { heard.push_back(uid); });
    }

    void BeginAgain() {
        // The listeners' owner has to go before the engine is shut down.
        owner_.reset();
        Quit();
        Begin();
    }

    void StartPlatform() {
        NimbuUtil::InitNimbu({});
        game->Run(0.2);
    }

    /// The document, or the reason why it did not come.
    template <class T = json>
    json Read(const std::string& collection, const std::string& document) {
        json answer;
        NimbuUtil::NimbuStore_GetDocumentData<T>(
            collection, document, [&](T value) { answer = value; }, [&](const std::string& why) { answer = why; });
        // The callbacks refer to this function's locals, so the answer has to come before it
        // returns. If none comes within these frames, the result is null.
        game->RunFrames(2);
        return answer;
    }

    std::string StoredReport(const char* kind) const {
        engine::Database accounts(config.dataFolder / "sandbox/accounts.db", "");
        // Throws if no report of this kind was stored, which fails the test.
        return accounts.Run("SELECT report FROM reports WHERE kind = ?", {kind}).at(0).at(0);
    }

    Texts heard;

private:
    std::optional<engine::Object> owner_;
};

TEST_F(Cloud, SignsInOnceAndTheSignInLasts) {
    StartPlatform();
    const std::string uid = ZALConfig::ZAL_UID();
    EXPECT_THAT(heard, ElementsAre("success"));
    EXPECT_EQ(NimbuUtil::CurrentUser(), uid);
    EXPECT_THAT(Events(), ElementsAre(R"(loading_process {"item_category":"init_nimbu_comp1"})",
                                      R"(app_open {"item_category":"-)" + ZALConfig::PublicDeviceId() + R"("})"));

    BeginAgain();
    // With the id wiped from the configuration, it can come back only from the sign-in kept on
    // disk.
    ZALConfig::SetZAL_UID("");
    StartPlatform();
    // The single entry is the id, so the kept sign-in was used and no new one was made.
    EXPECT_THAT(heard, ElementsAre(uid));
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(Cloud, StartsNothingAfterAFailedCheck) {
    Outages().Fail(Call::CloudCheck);
    // The callback must not run after a failed check, and neither analytics nor the user service
    // may be started.
    NimbuUtil::InitNimbu([] { FAIL(); });
    game->Run(1);
    EXPECT_FALSE(Analytics::IsEnable());
    EXPECT_EQ(Outages().Count(Call::UserService), 0);
    EXPECT_THAT(ErrorLog(), HasSubstr("Could not resolve all Nimbu dependencies: UnavailableOther"));
}

TEST_F(Cloud, RetriesARefusedSignInEveryTenSecondsAlsoAfterThePushTokenHasCome) {
    Outages().Fail(Call::SignIn, 3);
    StartPlatform();
    ASSERT_NE(ZALConfig::ZAL_PUSH_TOKEN(), "");
    // Attempts at about 0, 10 and 20 seconds fail. With the 0.2 seconds of StartPlatform the clock
    // is at 29.7 here, so the fourth attempt, near 30, falls into the next second.
    game->Run(29.5);
    EXPECT_THAT(heard, ElementsAre("fail", "fail", "fail"));
    game->Run(1);
    EXPECT_EQ(heard.back(), "success");
    // The error log has to mention the failure without giving away the token.
    EXPECT_THAT(ErrorLog(), AllOf(HasSubstr("[Auth] "), Not(HasSubstr(ZALConfig::ZAL_NIMBU_TOKEN()))));
}

TEST_F(Cloud, TriesOnlyTwiceWithoutAToken) {
    // The platform was not started, so there is no token; a minute is long enough to show that a
    // third attempt does not follow.
    NimbuUtil::AuthUser();
    game->Run(60);
    EXPECT_THAT(heard, ElementsAre("fail", "fail"));
}

TEST_F(Cloud, RefusesAForgedOrExpiredToken) {
    using Token = platform::Accounts::Token;
    platform::Accounts& accounts = platform::Accounts::Get();
    const std::string expired = accounts.Issue(Token::Custom, "anna"), access = accounts.Issue(Token::Access, "anna");
    game->Skip(3601);
    // Covers a token that was not issued, one that is older than an hour and one of the wrong
    // kind.
    for (const std::string& token : {std::string("forged"), expired, access}) {
        ZALConfig::SetZAL_NIMBU_TOKEN(token);
        NimbuUtil::AuthUser();
        game->RunFrames(2);
    }
    EXPECT_THAT(heard, ElementsAre("fail", "fail", "fail"));
    EXPECT_FALSE(NimbuUtil::CurrentUser());
}

TEST_F(Cloud, RenewsOnlyTheTokensThatHaveGrownOld) {
    StartPlatform();
    const struct {
        int accessAge, customAge;
        bool renewsAccess, renewsCustom;
    } cases[] = {{86399, 3599, false, false}, {86400, 3599, true, false}, {0, 3600, false, true}};
    for (const auto& [accessAge, customAge, renewsAccess, renewsCustom] : cases) {
        const std::string access = ZALConfig::ZAL_TOKEN(), custom = ZALConfig::ZAL_NIMBU_TOKEN();
        const int now = static_cast<int>(engine::WallClock::Now());
        ZALConfig::SetZAL_TOKEN_TIME(now - accessAge);
        ZALConfig::SetZAL_NIMBU_TOKEN_TIME(now - customAge);
        heard.clear();
        NimbuUtil::InitializeNimbuComp();
        // Without renewal the sign-in answers inside the call. A renewed custom token has to be
        // fetched first, so nothing has been heard yet.
        EXPECT_EQ(heard.empty(), renewsCustom);
        game->Run(0.2);
        EXPECT_EQ(heard.size(), 1u);
        EXPECT_EQ(ZALConfig::ZAL_TOKEN() != access, renewsAccess);
        EXPECT_EQ(ZALConfig::ZAL_NIMBU_TOKEN() != custom, renewsCustom);
    }
    // Four starts of the component ask for the push token once.
    EXPECT_EQ(Outages().Count(Call::PushToken), 1);
}

TEST_F(Cloud, ReportsOpenedPushMessagesWithTheLastServerParameters) {
    StartPlatform();
    EXPECT_EQ(json::parse(StoredReport("device"))["deviceToken"], ZALConfig::ZAL_PUSH_TOKEN());
    EXPECT_EQ(engine::Preferences::GetString("deviceToken"), ZALConfig::ZAL_PUSH_TOKEN())
        << "for a notification handler";

    const int requests = Outages().Count(Call::UserService);
    // This message was not opened, so it causes no request, but its parameters have to be
    // remembered for the next report.
    platform::CloudMessaging::Get().messageReceived.Raise({.data = {{"serverParams", "gift"}}});
    EXPECT_EQ(Outages().Count(Call::UserService), requests);
    // Carries no parameters of its own, so "gift" in the report must come from the message before.
    platform::CloudMessaging::Get().messageReceived.Raise({.notificationOpened = true});
    game->RunFrames(2);
    EXPECT_THAT(StoredReport("push"), AllOf(HasSubstr(R"("DeviceOpen")"), HasSubstr(R"("serverParams":"gift")")));
}

TEST_F(Cloud, MergesDocumentsAndKeepsThemAcrossRuns) {
    StartPlatform();
    // The collection's name contains a quote and SQL, which must be stored as plain text and not
    // be run.
    const std::string uid = ZALConfig::ZAL_UID(), odd = "x'); DROP TABLE documents; --";
    NimbuUtil::NimbuStore_SetData(odd, uid, R"({"a":1,"list":[1,2],"sub":{"b":2,"c":3},"d":4})"_json);
    // Objects merge key by key, so "b" stays. The list is replaced whole, null is stored as a
    // value, and the number in "d" gives way to an object.
    NimbuUtil::NimbuStore_SetData(odd, uid, R"({"list":[3],"sub":{"c":null},"d":{"e":5}})"_json);
    BeginAgain();
    EXPECT_EQ(Read(odd, uid), R"({"a":1,"list":[3],"sub":{"b":2,"c":null},"d":{"e":5}})"_json);
    NimbuUtil::NimbuStore_SetData(odd, uid, {{"z", 0}}, platform::SetOptions::Overwrite);
    EXPECT_EQ(Read(odd, uid), R"({"z":0})"_json);
}

TEST_F(Cloud, GivesAUserOnlyTheirOwnDocuments) {
    StartPlatform();
    const std::string anna = ZALConfig::ZAL_UID();
    NimbuUtil::NimbuStore_SetData("Users", anna, {{"gold", 1}});
    // Puts another user into the kept sign-in. The restart makes the platform read it.
    engine::Database(config.dataFolder / "sandbox/cloud.db", "").Run("UPDATE session SET uid = 'ben'");
    BeginAgain();
    NimbuUtil::NimbuStore_SetData("Users", anna, {{"gold", 2}});
    EXPECT_EQ(Read("Users", anna), "The document is not the signed-in user's");

    engine::Database(config.dataFolder / "sandbox/cloud.db", "").Run("UPDATE session SET uid = ?", {anna});
    BeginAgain();
    // Still 1, so the write made as the other user was refused and not just hidden.
    EXPECT_EQ(Read("Users", anna)["gold"], 1);
}

TEST_F(Cloud, SaysWhyADocumentDidNotCome) {
    StartPlatform();
    const std::string uid = ZALConfig::ZAL_UID();
    // Empty callbacks must be allowed, also when the document is missing.
    NimbuUtil::NimbuStore_GetDocumentData("Users", uid, {}, {});
    EXPECT_EQ(Read("Users", uid), "no document exist");
    NimbuUtil::NimbuStore_SetData("Users", uid, {{"gold", "plenty"}});
    // The document exists, but "plenty" cannot become an int.
    EXPECT_EQ((Read<std::map<std::string, int>>("Users", uid)), "conver to is null");
    // A missing or unsuitable document is told to the caller and is not logged as an error, unlike
    // the two failures below.
    EXPECT_EQ(ErrorLog(), "");

    Outages().Fail(Call::ReadDocument);
    EXPECT_EQ(Read("Users", uid), "The service is unavailable");
    EXPECT_EQ(Read("Users", ""), "A document's path has an empty part");
    EXPECT_THAT(ErrorLog(), AllOf(HasSubstr("unavailable"), HasSubstr("empty part")));
}

TEST_F(Cloud, UsesRemoteValuesOnlyOnceTheyAreActive) {
    const auto value = [](const char* key) { return GameRemoteConfigManager().GetRemoteConfigStringValue(key, "own"); };
    const auto file = config.dataFolder / "sandbox/remote_config.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "not JSON";
    StartPlatform();
    std::ofstream(file) << R"({"TestHld":"remote","OpenBankGold":""})";
    // After the start with an unreadable file, the next two rounds fail at the fetch and at the
    // activation, so the good file must not take effect yet.
    for (const Call call : {Call::FetchConfig, Call::ActivateConfig}) {
        Outages().Fail(call, 1);
        NimbuUtil::InitRemoteConfig();
        game->Run(0.2);
    }
    EXPECT_THAT(ErrorLog(), AllOf(HasSubstr("last fetch status"), HasSubstr("Fetch canceled or Fetch encountered"),
                                  HasSubstr("Activate canceled")));
    // The first two are built-in defaults; "Other" has none and falls back to the caller's "own".
    EXPECT_THAT((Texts{value("TestHld"), value("OpenBankGold"), value("Other")}), ElementsAre("aassd", "false", "own"));

    NimbuUtil::InitRemoteConfig();
    game->Run(0.2);
    // An empty remote value counts as no value: the caller's "own" is returned, not the built-in
    // "false".
    EXPECT_THAT((Texts{value("TestHld"), value("OpenBankGold")}), ElementsAre("remote", "own"));
}

TEST_F(Cloud, ReportsEachFaultOnceUnderTheUsersId) {
    StartPlatform();
    engine::ReportFault("boom");
    game->RunFrames(2);
    engine::LogWarning("harmless");
    game->RunFrames(2);
    // Parsing the whole journal as one JSON value throws if there is a second report, so this also
    // shows that the warning added none.
    const json report = json::parse(Journal("crashes"));
    EXPECT_EQ(report["fault"], "boom");
    EXPECT_EQ(report["user"], ZALConfig::ZAL_UID());
    TakeFaults();
}

TEST_F(Cloud, TheComponentStarterRetriesWithoutLimitAndTellsNobody) {
    Outages().Fail(Call::CloudCheck, 1);
    // This start fails at its check, so its callback must not run; the one below gets past it.
    NimbuService::Instance().StartService([] { FAIL(); });
    // Eight failures are far more than the two attempts that AuthUser makes without a token.
    Outages().Fail(Call::UserService, 8);
    bool started = false;
    NimbuService::Instance().StartService([&] { started = true; });

    EXPECT_TRUE(game->RunUntil([] { return NimbuUtil::CurrentUser().has_value(); }, 45));
    EXPECT_TRUE(started);
    EXPECT_NE(ZALConfig::ZAL_PUSH_TOKEN(), "");
    EXPECT_THAT(Journal("analytics"), HasSubstr("sign_up_method"));
    // Unlike InitNimbu, this way of starting raises no sign-in events and leaves analytics off,
    // although user properties are still written.
    EXPECT_TRUE(heard.empty() && Events().empty() && !Analytics::IsEnable());
    // The built-in defaults are not loaded on this path either, so the value is empty and not
    // "aassd".
    EXPECT_EQ(NimbuUtil::GetRemoteStringValue("TestHld"), "");
    EXPECT_EQ(Logged("Could not resolve all Nimbu dependencies"), 1);
    EXPECT_EQ(ErrorLog(), "");
}

}  // namespace
