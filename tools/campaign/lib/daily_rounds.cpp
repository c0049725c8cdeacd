/*
 * Goes round the reward pages by table: a `Stall` names the button that opens a page, the ending
 * of the buttons that give something, and the button that closes it. `Visit` looks at the game
 * afresh after each tap or drag and picks the next step from what it finds, so windows that pop up
 * in between need no fixed script.
 */
#include "campaign/lib/daily_rounds.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "features/tasks/game_task_manager.h"

using namespace engine;

namespace {

/// A page that has something to give.
struct Stall {
    std::string_view opener;  ///< Below the island's UILayer.
    std::string_view page;
    std::string_view claim;   ///< How the paths of its buttons that give end.
    std::string_view closer;  ///< Below the page.
    bool (*mayClaim)() = [] { return true; };
};

// `Btn_Task` comes twice because `Visit` looks for one ending at a time, and the second kind of
// claim has a condition of its own.
constexpr Stall kStalls[] = {
    {"Btn_SevenSign", "GameSevenSignView", "collectBtn", "PanelArea/CloseBtn"},
    {"Btn_FreeCoins", "GameDailyView", "collectBtn", "PanelArea/backGround/colseBtn"},
    {"Btn_Task", "GameTaskView", "taskItem/collectBtn", "PanelArea/backGround/closeBtn"},
    {"Btn_Task", "GameTaskView", "dailyPanel/collectBtn", "PanelArea/backGround/closeBtn",
     [] { return TaskMgr().OtherTaskRewardNum() > 0; }},
    {"ComponentLeftArea/StarRewardItem", "GameStarRewardView", "rewardBtn", "PanelArea/CloseBtn"},
    {"Btn_LuckRoll", "GameLuckRollView", "Btn_Start", "AdaptScreen/Btn_Close",
     [] { return PlayMgr().GetPlayerLuckFree() > 0; }}};

constexpr std::string_view kWithoutAd = "GameADConfirmView/PanelArea/backGround/bottomArea/Btn_Later";
constexpr std::string_view kTakeReward = "GameGetRewardView/Btn_Get";

// Depth first and blind to position: the button found may be covered or scrolled away, which
// `Visit` settles with `CanTap`.
const Node* FindClaim(const Node& node, std::string_view ending) {
    if (!node.IsActive()) return nullptr;
    const auto* button = node.TryGet<Button>();
    if (button && button->interactable && node.Path().ends_with(ending)) return &node;
    for (const Node* child : node.Children()) {
        if (const Node* found = FindClaim(*child, ending)) return found;
    }
    return nullptr;
}

/// Drags the list that holds the node a little, so that the node comes nearer to the list's middle.
void ScrollTowards(Driver& game, const Node& node) {
    const auto* list = node.FindInParents<ScrollView>();
    if (!list) return;
    const Vec2 middle = Driver::CentreOf(list->GetNode());
    // A node 1000 pixels off is brought 300 nearer, and the next glance drags again. The second
    // move covers the whole way; the pointer then rests for three frames before the release.
    const Vec2 way = glm::clamp(middle - Driver::CentreOf(node), Vec2(-300), Vec2(300));
    game.Press(middle);
    for (const float part : {0.2f, 1.f, 1.f, 1.f, 1.f}) game.Move(middle + way * part);
    game.Release();
}

void Visit(Driver& game, const Stall& stall) {
    constexpr int kMostGlances = 1000;
    const auto tryTap = [&](std::string_view target) { return game.CanTap(target) && (game.Tap(target), true); };
    if (!stall.mayClaim() || !tryTap(fmt::format("GameIsLandView/UILayer/{}", stall.opener))) return;
    // A thousand glances at 0.6 seconds allow ten minutes of game time before the page counts as
    // stuck.
    for (int glance = 0; glance < kMostGlances; ++glance) {
        game.Run(0.6);
        // The way out, both after closing and when the page did not open.
        if (!game.Shows(stall.page)) return;
        if (tryTap(kWithoutAd) || tryTap(kTakeReward)) continue;
        // Asked again at each glance, because claiming uses up what `mayClaim` counts. At zero the
        // page gets closed, even if a matching button is still there.
        const Node* claim = stall.mayClaim() ? FindClaim(game.At(stall.page), stall.claim) : nullptr;
        if (!claim) {
            // Should the closer not be tappable yet, the next glance tries again.
            tryTap(fmt::format("{}/{}", stall.page, stall.closer));
        } else if (Driver::CanTap(*claim)) {
            game.Tap(*claim);
        } else {
            ScrollTowards(game, *claim);
        }
    }
    throw std::runtime_error(fmt::format("collecting on {} is stuck at {}", stall.page, game.Pages()));
}

}  // namespace

void CollectRewards(Driver& game, IslandWalker& walker) {
    for (const Stall& stall : kStalls) {
        walker.WalkToIsland();
        Visit(game, stall);
    }
}
