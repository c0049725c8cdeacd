/*
 * Runs the sandbox store, journal and site pages inside a started engine and checks what they show
 * and keep. SandboxStore is the store's listener as well as the fixture: its callbacks append
 * transaction ids or failure reasons to one list, which the tests compare in order. Open has to
 * come before a purchase, and Reopen quits and starts again to reveal what outlives a run.
 */
#include <gmock/gmock.h>

#include "platform/device/url_opener.h"
#include "platform/sandbox/journal.h"
#include "platform/store/store.h"
#include "support/service_test.h"

using namespace platform;
using namespace testing;

namespace {

constexpr char kConfirm[] = "Sandbox/Panel/Btn_Confirm";
constexpr char kCancel[] = "Sandbox/Panel/Btn_Cancel";
constexpr char kPack[] = "hd.a.iapc.coin.pack.199";

class SandboxStore : public ServiceTest, StoreListener {
protected:
    void Open() {
        if (!game) StartEngine();
        heard.clear();
        Store::Get().Initialize({"account", {kPack, "not.sold"}}, *this);
        game->RunFrames(3);
    }

    void Reopen() {
        Quit();
        Open();
    }

    void Buy(const char* product, const char* button = nullptr) {
        Store::Get().InitiatePurchase(product);
        // Without a button the panel stays open and the purchase stays pending.
        if (button) Tap(button);
        game->RunFrames(2);
    }

    Texts heard;

private:
    // Leaves no entry, so a start that delivers nothing keeps the list empty.
    void OnInitialized() override {}
    void OnInitializeFailed(std::string_view reason, std::string_view) override { heard.emplace_back(reason); }
    void ProcessPurchase(const Transaction& paid) override { heard.push_back(paid.id); }
    void OnPurchaseFailed(const Product&, PurchaseFailure reason) override { heard.emplace_back(ToString(reason)); }
};

TEST_F(SandboxStore, DeliversAPurchaseAtEveryStartUntilItIsCompleted) {
    Open();
    Buy(kPack, kConfirm);
    const std::string first = heard.at(0);
    Outages().Stall(Call::PurchaseReport);
    Buy(kPack, kConfirm);
    // The second purchase was confirmed, but its report is stalled, so this run hears of the first
    // alone.
    EXPECT_THAT(heard, SizeIs(1));

    Reopen();
    ASSERT_THAT(heard, ElementsAre(first, Ne(first)));
    const std::string second = heard[1];
    // Completing the newer one first shows that completion goes by id and not by order.
    Store::Get().Complete(second);
    Reopen();
    EXPECT_THAT(heard, ElementsAre(first));
    Store::Get().Complete(first);
    Reopen();
    Buy(kPack, kConfirm);
    EXPECT_THAT(heard, ElementsAre(AllOf(Ne(first), Ne(second))));
}

TEST_F(SandboxStore, SaysThatItChargesNothingAndKeepsNothingOfAFailedPurchase) {
    Open();
    Buy("not.sold");
    Outages().Fail(Call::Purchase, 1);
    Buy(kPack);
    Buy(kPack);
    EXPECT_THAT(game->Tree("Sandbox").dump(), AllOf(HasSubstr("nothing is charged"), HasSubstr("$1.99")));
    // The purchase before this one is still open, so this one gives ExistingPurchasePending;
    // cancelling then ends the open one.
    Buy(kPack);
    Tap(kCancel);
    EXPECT_THAT(heard,
                ElementsAre("ProductUnavailable", "PaymentDeclined", "ExistingPurchasePending", "UserCancelled"));
    Reopen();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SandboxStore, DoesNotStartWithoutItsCatalogue) {
    ReplaceAsset("Sandbox/products.json", "{");
    Open();
    EXPECT_THAT(heard, ElementsAre("NoProductsAvailable"));
    EXPECT_FALSE(Store::Get().IsInitialized());
}

using Sandbox = ServiceTest;

TEST_F(Sandbox, JournalsStayBoundedAcrossRunsAndKeepTheLatestLines) {
    const std::string filler(10'000, 'x');
    for (int run = 0; run < 5; ++run) {
        StartEngine();
        platform::Journal journal("test.jsonl");
        // Each run writes about 600,000 bytes of filler, some 3 MB over the five runs, against two
        // files of bounded size.
        for (int line = 0; line < 60; ++line) journal.Append({{"filler", filler}});
        // The byte 0xFF is not valid UTF-8, and U+FFFD is expected in its place.
        journal.Append({{"last", "\xff"}});
        Quit();
    }
    for (const char* name : {"test.jsonl", "test.jsonl.old"}) {
        EXPECT_LE(file_size(config.dataFolder / "sandbox" / name), platform::Journal::kMaxBytes);
    }
    EXPECT_THAT(Journal("test"), HasSubstr("{\"last\":\"\uFFFD\""));
}

TEST_F(Sandbox, ShowsThePackagedPagesWhileThereIsNoSiteAndOpensOnlyAnHttpsSite) {
    StartEngine();
    for (const auto& [page, title] :
         {std::pair{"termsofservice.html", "Terms of Service"}, {"policy.html", "Privacy Policy"}}) {
        UrlOpener::Get().OpenSitePage(page);
        EXPECT_EQ(game->TextOf("Sandbox/Panel/title"), title);
        // No angle bracket may remain, so the page's markup must not reach the panel.
        EXPECT_THAT(game->TextOf("Sandbox/Panel/text"), AllOf(HasSubstr("data folder"), Not(HasSubstr("<"))));
        Tap(kConfirm);
    }
    Quit();

    UseSettings({{"siteUrl", "file:///etc/"}});
    StartEngine();
    UrlOpener::Get().OpenSitePage("policy.html");
    EXPECT_EQ(Logged("siteUrl is not an https address"), 1);
    EXPECT_THAT(game->Pages(), IsEmpty());
}

}  // namespace
