/*
 * Shows one side branch over the island page and moves the arrow along it after a win. Refresh
 * reads the branch row and the island page first, since the later steps depend on them, and builds
 * the markers and boxes before it places or moves the arrow. The boxes are registered with the
 * island page, which PlayMoveAni then asks for the box to pass. When the hop ends, ArriveAfterWin
 * either opens a box or goes on to the next level.
 */
#include "map/branch/game_branch_level_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/tables/rows.h"
#include "engine/widgets/image.h"
#include "features/treasure/game_box_item.h"
#include "map/island/game_island_view.h"
#include "map/island_sprite.h"
#include "map/path/game_level_item.h"
#include "map/path/open_level.h"
#include "map/path/placement.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr float kBoxScale = 0.8f;

}  // namespace

void GameBranchLevelView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(boxTargetRoot, "PanelArea/BackGround/BoxTargetRoot");
    Bind(boxRoot, "PanelArea/BackGround/BoxRoot");
    Bind(boxTips, "PanelArea/BackGround/BoxTips");
    Bind(boxSpineRoot, "PanelArea/BoxSpineRoot");
    Bind(noClick, "PanelArea/noClick");
    path_.Bind(At("PanelArea/BackGround/LevelRoot"), At("PanelArea/BackGround/LevelArrow"));
    add_button_listener("PanelArea/BackGround/CloseBtn", [this] { OnClickClose(); });
    boxTips->SetActive(false);
    boxSpineRoot->SetActive(false);
    ShowNoClick(false);
}

void GameBranchLevelView::Active() {
    UIPage::Active();
    EventManager::Add(Event::SHOWISLANDNOCLICK, *this, &GameBranchLevelView::ShowNoClick);
}

void GameBranchLevelView::Hide() {
    UIPage::Hide();
    PlayMgr().isBranchView = false;
}

void GameBranchLevelView::Refresh() {
    PlayMgr().isBranchView = true;
    branchConfig = Data<const HeldraBranchLevelConfig*>(0);
    IsLandView = Data<Handle<GameIsLandView>>(1);
    Get<Image>("PanelArea/BackGround/cove")
        .SetSprite(IslandSprite(fmt::format("img_side_cove_{}", branchConfig->mapId)));
    InitLevel();
    InitMoveBoxPos();
    InitBox();
    // The arrow hops only if the level just played belongs to this branch; after a win elsewhere
    // it is simply put on the player's level.
    const bool wonHere = std::ranges::count(cell::ToInts(branchConfig->allLevels), PlayMgr().selectLevelId) > 0;
    if (PlayMgr().isMoveTargetLevel && wonHere) {
        PlayMoveAni();
    } else {
        InitMoveImgPos();
    }
    ShowMaxLevelBox();
}

void GameBranchLevelView::InitLevel() {
    path_.Build(*IsLandView, branchConfig->allLevels, branchConfig->levelPos);
    // The markers come from Build, so they are told of this page after each build.
    for (const auto& marker : path_.Markers()) marker->SetBranchView(*this);
}

void GameBranchLevelView::InitMoveBoxPos() {
    PlaceCopies(At("PanelArea/BackGround/targetPos"), *boxTargetRoot, branchConfig->moveBoxPos);
}

void GameBranchLevelView::InitBox() {
    for (const auto& box : PlaceBoxes("BoxBigItem", kBoxScale, *boxRoot, branchConfig->boxId, branchConfig->boxPos)) {
        // Without this entry GetBoxItemById could not find the branch's boxes for the hop.
        IsLandView->AddBoxToList(box->boxId, *box);
    }
}

GameLevelItem& GameBranchLevelView::GetArrowApearPos() const {
    return path_.MarkerOf(PlayerLevel());
}

void GameBranchLevelView::InitMoveImgPos() {
    const GameLevelItem& marker = GetArrowApearPos();
    path_.PutArrowOn(marker);
    // The current level follows the arrow, so the two name the same marker.
    PlayMgr().curLevelId = marker.levelId;
}

// The box is optional: with no closed box for this win, or none found on the island page, the path
// gets a null node.
void GameBranchLevelView::PlayMoveAni() {
    const std::optional<int> boxId = ClosedBoxOfWin();
    const GameBoxItem* box = boxId ? IsLandView->GetBoxItemById(*boxId) : nullptr;
    path_.HopOnFromWin(box ? &box->GetNode() : nullptr, [this] { ArriveAfterWin(); });
}

void GameBranchLevelView::ArriveAfterWin() {
    // Cleared before the check for leaving, so that a hop that ends on a departing page is not
    // played again by the next Refresh.
    PlayMgr().isMoveTargetLevel = false;
    if (IsLandView->IsLeaving()) return;
    if (PlayMgr().OpenTreasrueBox()) {
        boxTips->SetActive(false);
    } else {
        EnterLevelSoon(*this, LevelAfterWin());
    }
}

void GameBranchLevelView::PlayMoveTargetByArrow(const GameLevelItem& toItem, std::function<void()> action) {
    path_.HopTo(toItem, std::move(action));
}

void GameBranchLevelView::ShowMaxLevelBox() {
    const std::vector<int> boxes = cell::ToInts(branchConfig->boxId);
    // Only the last box of the branch decides on the tip; the test for an empty list must come
    // first, as back() needs an element.
    boxTips->SetActive(!boxes.empty() && PlayMgr().CheckBoxOpen(boxes.back(), false));
}

void GameBranchLevelView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameBranchLevelView>();
    // The island page takes the arrow back and is told which branch was closed.
    IsLandView->InitMoveImgPos(false, branchConfig->id);
}
