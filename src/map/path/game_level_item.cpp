/*
 * Turns one entry of a level list into a map marker and answers taps on it. InitItem tells a
 * branch root from a level and picks the open or closed look. A tap sends the arrow here through
 * the branch page if one was set, otherwise through the island page, and Enter runs on arrival.
 * Awake has to come before InitItem, which uses the nodes that it finds.
 */
#include "map/path/game_level_item.h"

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "core/sound/sound_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island/game_island_view.h"
#include "map/island_sprite.h"
#include "map/path/open_level.h"
#include "services/analytics/analytics.h"

using namespace engine;

namespace {

constexpr int kBranchRootFactor = 10000;
constexpr int kStarCount = 3;
constexpr Vec2 kFinalBossStarShift{-25, -75};

}  // namespace

void GameLevelItem::Awake() {
    openInfo = GetNode().At("openInfo");
    closeInfo = GetNode().At("closeInfo");
    starRoot = openInfo->At("starInfo");
    // The button sits on openInfo, which ShowLook hides for a closed marker, so a closed one takes
    // no taps.
    openInfo->Get<Button>().onClick.Add(*this, [this] { OnClickSelectLevel(); });
}

void GameLevelItem::InitItem(GameIsLandView& land, std::string_view entry) {
    landView = land;
    isBranchRoot = entry.starts_with('s');
    if (isBranchRoot) {
        branchId = cell::ToInt(entry.substr(1));
        // Entry "s3" gives branch 3 and the id 30000, so a search by level id can also find roots.
        levelId = branchId * kBranchRootFactor;
        ShowBranchRoot();
        return;
    }
    levelId = cell::ToInt(entry);
    branchId = GameUtil::CheckTargetLevelInCludeBranch(levelId);
    isBoss = GameUtil::LevelIsBossById(levelId);
    // A saved record is what makes a level open. ShowStartPage looks up the same record, so the
    // look and the tap agree.
    if (const auto* record = PlayMgr().GetLocalLevelData(levelId, PlayMgr().selectMapId)) {
        ShowHaveLevel(record->StarNum);
    } else {
        ShowNoHaveLevel();
    }
}

void GameLevelItem::SetBranchView(GameBranchLevelView& view) {
    branchView = view;
}

void GameLevelItem::ShowBranchRoot() {
    const HeldraBranchLevelConfig* branch = LevelMgr().GetBranchLevelConfig(branchId);
    // A branch without a config row is shown closed, with an empty caption.
    ShowLook(branch && PlayMgr().CheckCurBranchLevelIsPlay(branchId), branch ? branch->showLevel : "");
    starRoot->SetActive(false);
}

void GameLevelItem::ShowHaveLevel(int stars) {
    ShowLook(true, std::to_string(levelId));
    // The shift is added to the current position, so this may run only once for a marker.
    // LevelPath::Build makes new nodes each time.
    if (IsFinalBoss()) starRoot->SetPosition(starRoot->Position() + kFinalBossStarShift);
    InitStar(stars);
}

void GameLevelItem::ShowNoHaveLevel() {
    ShowLook(false, std::to_string(levelId));
}

void GameLevelItem::ShowLook(bool isOpen, std::string caption) {
    openInfo->SetActive(isOpen);
    closeInfo->SetActive(!isOpen);
    const Node& look = isOpen ? *openInfo : *closeInfo;
    look.Get<Text>("levelTxt").SetText(std::move(caption));
    look.At("levelTxt").SetActive(!IsFinalBoss());
    look.Get<Image>().SetSprite(SpritePath(isOpen));
    // Comes after SetSprite, since the size is taken from the picture now in place.
    look.Get<Image>().SetNativeSize();
}

void GameLevelItem::InitStar(int total) {
    for (int star = 1; star <= kStarCount; ++star) {
        // With a total of 2, star1 and star2 are lit and star3 is not.
        starRoot->Get<Image>(fmt::format("star{}", star))
            .SetSprite(IslandSprite(star <= total ? "ic_map_star_on" : "ic_map_star_off"));
    }
}

bool GameLevelItem::IsFinalBoss() const {
    return isBoss && levelId == GameUtil::GetEndLevelByMapId();
}

std::string GameLevelItem::SpritePath(bool isOpen) const {
    std::string_view name = branchId != -1 ? "ic_map_purplepoint" : "ic_map_bluepoint";
    // Being a boss outranks lying in a branch. An open boss that is not the final one gets
    // "ic_map_redpoint" with "_selected" at the end.
    if (isBoss) name = IsFinalBoss() ? "img_boss" : "ic_map_redpoint";
    return IslandSprite(name) + (isOpen ? "_selected" : "");
}

void GameLevelItem::OnClickSelectLevel() {
    // Further taps are dropped until Enter clears the flag, so one hop leads to one entry.
    if (isClick) return;
    isClick = true;
    SoundMgr::GetInstance().Play2DSound(AudioType::SClickBtn);
    // The arrow already stands here, so there is no hop to wait for.
    if (PlayMgr().curLevelId == levelId) {
        Enter();
    } else if (branchView) {
        branchView->PlayMoveTargetByArrow(*this, WhileAlive(*this, [this] { Enter(); }));
    } else {
        landView->PlayMoveTargetByArrow(*this, WhileAlive(*this, [this] { Enter(); }));
    }
    OrloFramework::Analytics::GameCommonClickAnalytics(
        "levelBtn", isBranchRoot ? fmt::format("s{}", branchId) : std::to_string(levelId));
}

void GameLevelItem::Enter() {
    // Cleared before the check below, so that the marker answers taps again even when nothing
    // opens.
    isClick = false;
    // The page may have begun to leave while the arrow was in the air.
    if (landView->IsLeaving()) return;
    if (isBranchRoot) {
        landView->ShowBranchPage(branchId);
    } else {
        EnterLevel(levelId);
    }
}
