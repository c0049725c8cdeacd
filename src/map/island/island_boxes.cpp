/*
 * Keeps the island's boxes and their move targets by id, and opens boxes one after another.
 * OpenBoxById queues a box; the front one plays its opening animation and then shows its content.
 * It stays in the queue until CloseGetReward hears that a box reward has closed, which removes it
 * and starts the next. Once the queue is empty, GoOnAfterBox sends the arrow on to the player's
 * level.
 */
#include <fmt/format.h>

#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/tables/rows.h"
#include "data/util/game_util.h"
#include "data/util/saturating.h"
#include "engine/anim/rig.h"
#include "engine/core/strings.h"
#include "engine/layout/layout.h"
#include "features/guide/game_guid_manager.h"
#include "features/treasure/box_reward.h"
#include "features/treasure/game_box_item.h"
#include "features/treasure/game_treasure_box_view.h"
#include "map/branch/game_branch_level_view.h"
#include "map/island/game_island_view.h"
#include "map/path/open_level.h"
#include "map/path/placement.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/widgets/screen_adapters.h"

using namespace engine;

namespace {

/// The type of a box that holds a list of items; any other holds the treasure game.
constexpr int kFixedReward = 1;
constexpr int kFallbackBox = 1;
constexpr float kBoxScale = 0.35f;

template <class T>
void Register(std::map<int, Handle<T>>& list, int boxId, T& entry) {
    // The lookup adds an empty handle for a new id, which is then filled. A living entry is kept,
    // so a second box under the same id changes nothing.
    if (!list[boxId]) list[boxId] = entry;
}

template <class T>
T* Lookup(const std::map<int, Handle<T>>& list, int boxId) {
    auto found = list.find(boxId);
    // The fallback is for ids that were never registered. If box 1 is not registered either, the
    // result is null, so callers must check it.
    if (found == list.end()) found = list.find(kFallbackBox);
    return found == list.end() ? nullptr : found->second.Get();
}

}  // namespace

void GameIsLandView::InitMoveBoxPos(const HeldraBoxPosConfig& row) {
    const auto targets = PlaceCopies(At("GameIslandLayer/GameLayer/targetPos"), *boxTargetRoot, row.moveBoxPos);
    // Copies and ids are paired by index, so the row's two lists must run in the same order. More
    // copies than ids makes at() throw.
    for (std::size_t i = 0; i < targets.size(); ++i) AddBoxMoveTargetToList(cell::ToInts(row.boxId).at(i), *targets[i]);
}

void GameIsLandView::InitBoxPos(const HeldraBoxPosConfig& row) {
    for (const auto& box : PlaceBoxes("BoxItem", kBoxScale, *boxRoot, row.boxId, row.boxPos)) {
        AddBoxToList(box->boxId, *box);
    }
}

void GameIsLandView::AddBoxToList(int boxId, GameBoxItem& item) {
    Register(boxList, boxId, item);
}

void GameIsLandView::AddBoxMoveTargetToList(int boxId, Node& target) {
    Register(boxMoveTargetList, boxId, target);
}

Node* GameIsLandView::GetBoxMoveTargetFromList(int boxId) const {
    return Lookup(boxMoveTargetList, boxId);
}

GameBoxItem* GameIsLandView::GetBoxItemById(int boxId) const {
    return Lookup(boxList, boxId);
}

// Searches the list itself, because the fallback in GetBoxItemById would redraw box 1 under
// another box's id.
void GameIsLandView::UpdateBoxStatus(int boxId) {
    const auto found = boxList.find(boxId);
    if (found != boxList.end() && found->second) found->second->InitUI(boxId);
}

void GameIsLandView::OpenBoxById(int boxId) {
    // The cell holds the type, a '|' and the content: "1|..." is a fixed list of items, which is
    // parsed now but paid only after the animation. A cell without '|' has no second part, and
    // at(1) throws.
    const auto content = Split(IslandRow().box(boxId), '|');
    const std::string_view data = content.at(1);
    if (cell::ToInt(content[0]) == kFixedReward) {
        boxQueue_.push_back({boxId, [boxId, items = ParseItems(data, ',', '*')] { PayFixedBox(boxId, items); }});
    } else {
        boxQueue_.push_back({boxId, [boxId, data] { PageMgr::ShowPage<GameTreasureBoxView>(data, boxId); }});
    }
    // A size of 1 means that nothing was under way. With 2 or more the front box is still being
    // opened or collected, and CloseGetReward will come to this one.
    if (boxQueue_.size() == 1) OpenFirstBox();
}

void GameIsLandView::OpenFirstBox() {
    AddBoxAni(boxQueue_.front().id, WhileAlive(*this, [this] {
                  if (!IsLeaving()) boxQueue_.front().showContent();
              }));
}

void GameIsLandView::AddBoxAni(int boxId, Action endAction) {
    const auto* branchPage = PageMgr::GetPageByName<GameBranchLevelView>();
    // The animation belongs on the branch page only if that page is open and the box lies in a
    // branch; otherwise it plays on the island's own root.
    const bool onBranchPage = branchPage && GameUtil::CheckBoxIdInIsland(boxId) != -1;
    Node& root = onBranchPage ? *branchPage->boxSpineRoot : *boxSpineRoot;
    root.SetActive(true);
    Node& opening = Instantiate(AssetPath::AniPattro("BoxOpenSpine"), root);
    opening.Add<GameAdaptScreen>();
    opening.Get<Rig>().Play("hecheng", [&root, &opening, endAction = std::move(endAction)] {
        // The overlay is hidden and the copy destroyed first, so the content appears with the
        // animation already gone.
        root.SetActive(false);
        opening.Destroy();
        endAction();
    });
}

void GameIsLandView::PayFixedBox(int boxId, const std::vector<PropItem>& items) {
    // Nothing is reported unless the payment went through.
    if (!PayBoxAndShow(boxId, {RewardFromType::Box, items})) return;
    int count = 0;
    // Amounts are summed across all kinds of item: 3 of one and 2 of another are reported as 5.
    // The sum stops at the limit of int instead of overflowing.
    for (const PropItem& item : items) count = SaturatingAdd(count, item.ItemNum);
    OrloFramework::Analytics::GameVirtualCurrency("earn", fmt::format("box_{}", boxId), count, "-1");
}

// The gold is redrawn whatever the reward came from, but only a box reward moves the queue on.
void GameIsLandView::CloseGetReward(RewardFromType from) {
    UpdateGold();
    if (from == RewardFromType::IslandGift) GuideMgr().ReportClosed(GuideStep::IslandGift);
    if (from != RewardFromType::Box) return;
    // A box reward can close with nothing queued, and pop_front on an empty deque is undefined.
    if (!boxQueue_.empty()) boxQueue_.pop_front();
    if (boxQueue_.empty()) {
        GoOnAfterBox();
    } else {
        OpenFirstBox();
    }
}

void GameIsLandView::GoOnAfterBox() {
    PageMgr::CloseAndDestroyPage<GameBranchLevelView>();
    const int playedBranch = GameUtil::CheckTargetLevelInCludeBranch(PlayMgr().selectLevelId);
    // After a level in a branch, the walk starts from that branch's root. Otherwise the arrow sets
    // off from where it stands.
    if (playedBranch != -1) SetArrowBranchPos(playedBranch);
    path_.ShowArrow();
    // The goal is the root of the branch that holds the player's level, or the level's own marker
    // if none does. The start page opens only after the arrow has landed.
    PlayMoveTargetByArrow(PlayerMarker(GameUtil::CheckTargetLevelInCludeBranch(PlayerLevel())), [this] {
        if (!IsLeaving()) ShowStartPage(PlayerLevel());
    });
}
