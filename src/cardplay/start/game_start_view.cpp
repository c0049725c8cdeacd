/*
 * Runs the page between the map and a level. Awake binds the widgets, Refresh fills them from the
 * page data and looks up the level's rule row, and Hide lets the widgets go. OnClickPlay checks,
 * takes the price, prepares the level and hands over to the clouds: CloudClose swaps the pages
 * while the screen is covered, and CloudOpen starts the round on the page that CloudClose has
 * shown.
 */
#include "cardplay/start/game_start_view.h"

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/level_page/game_view.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/start/level_entry.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/settings/game_setting_view.h"
#include "features/shop/game_shop_view.h"
#include "features/wheel/game_luck_roll_view.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island/game_island_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

void GameStartView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(levelNum, "PanelArea/centerArea/gameInfo/topInfo/LevelNum");
    Bind(costNum, "PanelArea/bottomArea/CostInfo/CostNum");
    Bind(topImg, "PanelArea/topArea");
    Bind(costImg, "PanelArea/bottomArea/CostInfo/costImg");
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // Star names count from 1, and the number stands twice in the path: index 0 binds
        // "star1Back/star1".
        Bind(stars_[i], fmt::format("PanelArea/topArea/star{0}Back/star{0}", i + 1));
    }
    add_button_listener("PanelArea/bottomArea/Btn_Play", [this] { OnClickPlay(); });
    add_button_listener("PanelArea/topArea/Btn_Close", [this] { OnClickClose(); });
}

void GameStartView::Refresh() {
    levelData = Data<HeldraPlayerLevelData>(0);
    isBoss = Data<bool>(1);
    // Null for a level without a rule row. ShowPrice and OnClickPlay both have to allow for that.
    levelConfig = LevelMgr().GetGameConfig(levelData.LevelId);

    PageMgr::CloseAndDestroyPage<GameSettingView>();
    PageMgr::CloseAndDestroyPage<GameShopView>();
    PageMgr::CloseAndDestroyPage<GameLuckRollView>();

    levelNum->SetNumber(levelData.LevelId);
    topImg->SetSprite(AssetPath::Sprite("GameResult", isBoss ? "img_settlement_red" : "img_settlement_blue"));
    // With a StarNum of 2 the first two are shown and the others hidden, so nothing remains from
    // an earlier level.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->SetActive(i < levelData.StarNum);
    ShowPrice();
}

void GameStartView::Hide() {
    UIPage::Hide();
    // Drops the handles after the base class has hidden the page. They are bound in Awake and not
    // in Refresh, so Refresh needs a new Awake before it can use them again.
    ClearObj();
}

void GameStartView::ClearObj() {
    levelNum = costNum = nullptr;
    topImg = costImg = nullptr;
    stars_ = {};
}

void GameStartView::ShowPrice() {
    At("PanelArea/bottomArea/CostInfo").SetActive(levelConfig != nullptr);
    if (!levelConfig) return;
    // A player who can afford neither sees the gold price, because just the Tickets answer counts
    // here.
    const bool tickets = PaymentFor(*levelConfig) == LevelPayment::Tickets;
    costNum->SetText(tickets ? fmt::format("X {}", levelConfig->costTick) : std::to_string(levelConfig->levelCost));
    costImg->SetSprite(AssetPath::Sprite("GameCommon", tickets ? "img_prop_free" : "img_prop_coin"));
}

void GameStartView::OnClickPlay() {
    const int levelId = levelData.LevelId;
    // -1 means that the level belongs to no branch. The flag is needed again later, to close the
    // branch page.
    const bool inBranch = GameUtil::CheckTargetLevelInCludeBranch(levelId) != -1;
    const auto plainType = inBranch ? GameLevelType::side : GameLevelType::main;
    // A boss level counts as main_boss even inside a branch.
    CardMgr().CurLevelType = isBoss ? GameLevelType::main_boss : plainType;

    if (!levelConfig) {
        // Without a rule row there is no price and nothing to start, so the shop opens and this
        // page stays.
        PageMgr::ShowPage<GameShopView>();
        return;
    }
    // Asked before the payment, so that nobody pays for a level that cannot be prepared.
    if (!LevelMgr().CanPrepareLevel(PlayMgr().selectMapId, levelId)) return;
    const LevelPayment payment = PayForLevel(*levelConfig);
    // PayForLevel has opened the shop by now, and this page stays open beneath it for another try.
    if (payment == LevelPayment::TooPoor) return;
    PageMgr::CloseAndDestroyPage<GameStartView>();
    if (payment == LevelPayment::Gold) Analytics::GameVirtualCurrency("spend", "tickets", levelConfig->levelCost, "-1");
    Analytics::GameCommonClickAnalytics("playBtn", std::to_string(levelId));

    // PrepareLevel is not told which level it is for, so the selection has to be made before the
    // call.
    PlayMgr().selectLevelId = levelId;
    LevelMgr().PrepareLevel();
    SoundMgr::GetInstance().StopBGMusic();
    EventManager::Trigger(Event::SHOWISLANDNOCLICK, true);
    // This page has been closed before the clouds call back. The two steps are static for that
    // reason, and the branch flag is captured by value.
    PageMgr::ShowPage<GameCloudView>().StartScene([inBranch] { CloudClose(inBranch); }, CloudOpen);
}

void GameStartView::CloudClose(bool inBranch) {
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    if (inBranch) PageMgr::CloseAndDestroyPage<GameBranchLevelView>();
    // Has to happen before the clouds open, since StartRound looks this page up by its type.
    PageMgr::ShowPage<GameView>();
    SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
}

void GameStartView::CloudOpen() {
    StartRound();
}

void GameStartView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameStartView>();
    Analytics::GameCommonClickAnalytics("closeBtn", std::to_string(levelData.LevelId));
    PlayMgr().isMoveTargetLevel = false;
}
