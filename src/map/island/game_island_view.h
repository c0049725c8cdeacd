#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "data/rewards/game_prop_item_data.h"
#include "map/path/level_path.h"
#include "ui/ui_page.h"

namespace engine {
class Text;
}
class Change;
class GameBoxItem;
struct HeldraBoxPosConfig;
struct HeldraGameLevelData;
struct HeldraGuideConfig;
enum class GuideStep;

/// The home page: the selected island with its levels, boxes and arrow, and the way to every feature.
/// It takes no page data. Whoever leaves it destroys it, so each return builds it anew.
class GameIsLandView : public UIPage {
public:
    using Action = std::function<void()>;

    /// The pages that the buttons open, and what each draws, as `tools/record-pages` writes them from the pages.
    static constexpr std::string_view kForeseenPages = "GUI/ForeseenPages.tsv";

    GameIsLandView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Active() override;
    void Refresh() override;

    // The display: island_hud.cpp.
    void UpdateUserName();
    void UpdateGold();
    void ShowLuckRoll(bool isShow) { luckRollObj->SetActive(isShow); }
    void ShowNoClick(bool isShow) { noClick->SetActive(isShow); }

    // The arrow: island_arrow.cpp.
    /// Takes the arrow on from the level just won.
    void TargetLevelMoveOpr();
    void PlayMoveTargetByArrow(const GameLevelItem& toItem, Action action);
    void SetArrowBranchPos(int branchId);
    /// Puts the arrow on the player's level. With `showBranch` a branch that holds the level opens; without, the
    /// level is taken to lie in `branchId`.
    void InitMoveImgPos(bool showBranch, int branchId);
    GameLevelItem& GetBranchIdAfterLevel(int branchId) const { return path_.MarkerAfterRoot(branchId); }
    void ShowBranchPage(int branchId);
    /// Whether the clouds are closing over this page, so that it must start nothing more.
    bool IsLeaving() const;

    // The boxes: island_boxes.cpp. The first living entry under an id holds, and a missing one falls back to box 1.
    void AddBoxToList(int boxId, GameBoxItem& item);
    void AddBoxMoveTargetToList(int boxId, engine::Node& target);
    engine::Node* GetBoxMoveTargetFromList(int boxId) const;
    GameBoxItem* GetBoxItemById(int boxId) const;

private:
    struct OpeningBox {
        int id = 0;
        Action showContent;
    };

    // game_island_view.cpp
    const HeldraGameLevelData& IslandRow() const;
    void InitLevelInfo();
    void UpdateIslandImg();
    void ShowLevelSpine();
    void ChageMap();
    void CloudClose();

    // island_hud.cpp
    void WireButtons();
    void InitAllRedPoint();
    void UpdateShopCostADRedPoint();
    void ShowFeatureButtons();
    void AddComponentActive();
    void ClosePiggyBank();
    void AdaptMixScreen();
    /// Has the pictures of the pages that the buttons open decoded while the island rests.
    void ForeseePages();
    /// For the memory that the next island or level needs.
    void ForgetPages();
    void OnClickMap();
    void OnClickTask();
    void OnClickLuckRoll();
    void OnClickFreeCoins();
    void OnClickSevenSign();
    void OnClickShop();
    void OnClickUser();
    void OnClickSetting();
    void OnClickVonn() {}

    // island_arrow.cpp
    void PlayMoveAni();
    void ArriveAfterWin();
    void LeaveBranch(int branchId);
    const GameLevelItem& PlayerMarker(int branchId) const;

    // island_boxes.cpp
    void InitMoveBoxPos(const HeldraBoxPosConfig& row);
    void InitBoxPos(const HeldraBoxPosConfig& row);
    void UpdateBoxStatus(int boxId);
    void OpenBoxById(int boxId);
    void OpenFirstBox();
    void AddBoxAni(int boxId, Action endAction);
    static void PayFixedBox(int boxId, const std::vector<PropItem>& items);
    void CloseGetReward(RewardFromType from);
    void GoOnAfterBox();

    // island_flow.cpp
    void ShowIslandStatus();
    void GuideOpr();
    bool StartDueSteps(std::span<const GuideStep> steps);
    void CloseGuideTips(const HeldraGuideConfig* row);
    void AutoShowPiggyBank();
    void AutoShowSevenSign();
    void GreetNewPlayer();
    void FirstGift();
    void CreateAniGold(int num);
    /// The gift's gold, unless it has been paid.
    void PayGift(int num);
    void PayGold(const Change& change, int num);

    int mapId_ = 0;  ///< The island that the page was built for.
    LevelPath path_;
    std::map<int, engine::Handle<GameBoxItem>> boxList;
    std::map<int, engine::Handle<engine::Node>> boxMoveTargetList;
    /// Boxes whose reward has not been collected yet. They open one at a time, the first one now.
    std::deque<OpeningBox> boxQueue_;

    engine::Handle<engine::Node> uiLayer, noClick, boxSpineRoot, boxRoot, boxTargetRoot;
    engine::Handle<engine::Node> goldArea, luckRollObj, sevenSignObj, taskObj, componentLeftObj, componentRightObj;
    engine::Handle<engine::Image> addGold, taskImg, luckImg;
    engine::Handle<engine::Text> goldNum;
};
