#pragma once

#include <string>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/files/database.h"
#include "platform/sandbox/sandbox_files.h"
#include "support/service_test.h"

/// A player without gold on island 2, and a small shop and wheel that tuning leaves alone.
class StoreTest : public ServiceTest {
protected:
    static constexpr Progress kPlayer{.level = 16, .gold = 0};
    static constexpr int kPackGold = 1000, kCoinsGold = 200, kStageGold = 5000, kVideoGold = 30;

    const std::string kIsland = "GameIsLandView/UILayer/";
    const std::string kCards = "GameShopView/AdaptScreen/CenterArea/shopScroll/Viewport/Content/";
    const std::string kBuyPack = kCards + "bigRoot/bigItem/Btn_Buy";
    const std::string kBuyCoins = kCards + "smallRoot/smallItem/Btn_Buy";
    const std::string kConfirm = "Sandbox/Panel/Btn_Confirm";
    const std::string kCancel = "Sandbox/Panel/Btn_Cancel";
    const std::string kTake = "GameGetRewardView/Btn_Get";

    StoreTest() { UseShop(""); }

    /// A pack, coins, the video, the piggy stages, the paid spin, and these rows.
    void UseShop(const std::string& moreRows) {
        ReplaceAsset(
            "Data/HeldraShopConfig.tsv",
            "id\tprice\tgoodsIcon\tsellType\ttipType\tgoodsType\trewardInfo\tgold\thideInMore\tproduceId\thideInShop\n"
            "1\t4.99\tCommon/gift\t0\t1\t1\t5,2|4,3\t1000\tfalse\tPack199\ttrue\n"
            "2\t1.99\tCommon/coin\t-1\t0\t2\t0\t200\tfalse\tCoins15\ttrue\n"
            "3\t0\tCommon/coin\t-1\t0\t3\t0\t30\tfalse\tInvail\ttrue\n"
            "13\t1.99\tCommon/coin\t-1\t0\t4\t0\t5000\tfalse\tCoins25\tfalse\n"
            "14\t3.99\tCommon/coin\t-1\t0\t4\t0\t9000\tfalse\tCoins65\tfalse\n"
            "16\t1.99\tCommon/coin\t-1\t0\t5\t0\t0\tfalse\tCoins30\tfalse\n" +
                moreRows);
    }

    void OpenShop() { Tap(kIsland + "goldArea"); }
    static int Gold() { return PlayMgr().GetPlayerGoldNum(); }

    /// How many transactions the store still holds.
    static int Pending() {
        engine::Database store(platform::SandboxFile("store.db"), "");
        return static_cast<int>(store.Run("SELECT id FROM pending").size());
    }

    /// Also waits for what the store delivers again.
    void RestartAndSettle() {
        Restart();
        game->Run(1);
    }
};
