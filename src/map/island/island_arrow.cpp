/*
 * Walks the arrow along the island's path after a win and opens what waits at its end. A win
 * outside a branch hops on to the next level, or to the branch that holds it; a win inside one
 * either walks out from the branch's root or shows the branch page again. A branch id of -1 means
 * that the level lies in no branch. The walks clear isMoveTargetLevel on landing, and ask
 * IsLeaving before they start a level.
 */
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island/game_island_view.h"
#include "map/path/game_level_item.h"
#include "map/path/open_level.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameIsLandView::TargetLevelMoveOpr() {
    if (IsLeaving()) return;
    const int won = PlayMgr().selectLevelId;
    const int branchId = GameUtil::CheckTargetLevelInCludeBranch(won);
    if (branchId == -1) {
        PlayMoveAni();
        return;
    }
    // Even the branch's last level leads back to the branch page while this win's box lies in a
    // branch, since LeaveBranch would walk the arrow past it.
    const std::optional<int> box = ClosedBoxOfWin();
    const bool boxWaitsInBranch = box && GameUtil::CheckBoxIdInIsland(*box) != -1;
    if (GameUtil::CheckBranchIdIsLast(branchId, won) && !boxWaitsInBranch) {
        LeaveBranch(branchId);
    } else {
        ShowBranchPage(branchId);
    }
}

void GameIsLandView::PlayMoveAni() {
    const std::optional<int> box = ClosedBoxOfWin();
    path_.HopOnFromWin(box ? GetBoxMoveTargetFromList(*box) : nullptr, [this] { ArriveAfterWin(); });
}

void GameIsLandView::ArriveAfterWin() {
    // Cleared ahead of the returns below, or ShowIslandStatus would take the same win for a new
    // one.
    PlayMgr().isMoveTargetLevel = false;
    if (IsLeaving() || PlayMgr().OpenTreasrueBox()) return;
    const int branchId = GameUtil::CheckTargetLevelInCludeBranch(LevelAfterWin());
    if (branchId == -1) {
        EnterLevelSoon(*this, LevelAfterWin());
    } else {
        ShowBranchPage(branchId);
    }
}

void GameIsLandView::LeaveBranch(int branchId) {
    const GameLevelItem& next = GetBranchIdAfterLevel(branchId);
    SetArrowBranchPos(branchId);
    PlayMoveTargetByArrow(next, [this, level = next.levelId] {
        PlayMgr().isMoveTargetLevel = false;
        if (!IsLeaving()) EnterLevel(level);
    });
}

void GameIsLandView::PlayMoveTargetByArrow(const GameLevelItem& toItem, Action action) {
    path_.HopTo(toItem, std::move(action));
}

void GameIsLandView::SetArrowBranchPos(int branchId) {
    path_.PutArrowOn(path_.RootOf(branchId));
}

// On an island other than the player's, the player's level has no marker, so the first one stands
// in. That needs a path with at least one marker.
const GameLevelItem& GameIsLandView::PlayerMarker(int branchId) const {
    if (mapId_ != PlayMgr().playerInfo.PlayerMapId) return *path_.Markers().front();
    return branchId == -1 ? path_.MarkerOf(PlayerLevel()) : path_.RootOf(branchId);
}

void GameIsLandView::InitMoveImgPos(bool showBranch, int branchId) {
    if (path_.Markers().empty()) return;
    // With `showBranch` the passed id is overwritten: (true, -1) with the player's level in branch
    // 3 puts the arrow on root 3 and opens that branch.
    if (showBranch) branchId = GameUtil::CheckTargetLevelInCludeBranch(PlayerLevel());
    path_.PutArrowOn(PlayerMarker(branchId));
    PlayMgr().curLevelId = PlayerLevel();
    if (showBranch && branchId != -1) ShowBranchPage(branchId);
}

void GameIsLandView::ShowBranchPage(int branchId) {
    if (const HeldraBranchLevelConfig* row = LevelMgr().GetBranchLevelConfig(branchId)) {
        PageMgr::ShowPage<GameBranchLevelView>(row, Handle<GameIsLandView>(this));
    }
}
