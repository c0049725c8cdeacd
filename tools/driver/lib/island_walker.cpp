/*
 * Walks from page to page by looking at the game at short intervals and making at most one tap a
 * look. `Walk` is the loop that the public walks share: it notes new pages, asks whether it has
 * arrived, and otherwise lets `AnswerPage` or an extra button take the tap. When nothing has been
 * tapped for a while, the walk's own idle step runs, either to tap the level marker or to decide
 * that the island is at rest. All waiting goes through the driver, whose clock moves only while it
 * runs frames.
 */
#include "driver/lib/island_walker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/util/game_util.h"
#include "engine/core/time.h"
#include "engine/widgets/image.h"
#include "features/guide/game_guide_view.h"
#include "map/path/open_level.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

// The walk also runs this long after a tap, so the game can react before the next look.
constexpr double kLookEverySeconds = 0.2;
/// Longer than anything that the island does by itself between two pages.
constexpr double kIdleSeconds = 4;
// Counted from the start of each walk, not from the last tap.
constexpr double kGiveUpSeconds = 180;
/// Long enough for a page to open and for a spotlight's target to come to rest.
constexpr double kReadingSeconds = 0.6;

constexpr std::string_view kPlayButton = "GameStartView/PanelArea/bottomArea/Btn_Play";

/// The button that gets past each page that can come up by itself.
constexpr std::string_view kWaysOn[] = {"GameFirstGiftView/AdaptArea/playBtn",
                                        "GameGetRewardView/Btn_Get",
                                        "GameResultView/PanelArea/topArea/Btn_Close",
                                        "GameSevenSignView/PanelArea/CloseBtn",
                                        "GameStarRewardView/PanelArea/CloseBtn",
                                        "GamePiggyBankView/PanelArea/backGround/closeBtn",
                                        "GameLuckRollView/AdaptScreen/Btn_Close",
                                        "GameCommonView/BackGround/Btn_Ok",
                                        "GameTreasureBoxView/AdaptScreen/BoxTips/Image/Btn_Skip",
                                        "MaskLoadingView/cancelBtn"};

/// The first button at or under the node that would take a tap now.
const Node* FindTappable(const Node& node) {
    // An inactive node rules out its whole subtree. Otherwise a parent is tried before its
    // children, and children in their order.
    if (!node.IsActive()) return nullptr;
    if (Driver::CanTap(node)) return &node;
    for (const Node* child : node.Children()) {
        if (const Node* found = FindTappable(*child)) return found;
    }
    return nullptr;
}

/// Leaves an ad that has run to its end.
const Node* FindAdExit(const Node& node) {
    // The name may turn up at any depth. If nothing under this node can be tapped yet, the search
    // goes on among its siblings.
    if (node.Name() == "Btn_Confirm") return FindTappable(node);
    for (const Node* child : node.Children()) {
        if (const Node* found = FindAdExit(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void IslandWalker::WalkToStartPage() {
    // A level that has started by itself also counts as arrival, as no play button would ever come
    // then.
    Walk([this] { return game_.CanTap(kPlayButton) || IsInLevel(); }, [this] { TapPlayerMarker(); });
}

void IslandWalker::StartNextLevel() {
    WalkToStartPage();
    // If the first walk ended inside a level, this one returns before it taps anything.
    Walk([this] { return IsInLevel(); }, {}, {kPlayButton});
}

void IslandWalker::WalkToIsland() {
    // Set by the idle step alone, so arrival needs more than `kIdleSeconds` without a tap as well
    // as a map button that can be tapped. If the button is covered at that moment, another idle
    // spell has to pass.
    bool atRest = false;
    Walk([&] { return atRest; }, [&] { atRest = game_.CanTap("GameIsLandView/UILayer/Btn_Map"); },
         {"GameStartView/PanelArea/topArea/Btn_Close", "GameBranchLevelView/PanelArea/BackGround/CloseBtn"});
}

bool IslandWalker::IsInLevel() const {
    // The list must match exactly, so a level with any other page over it does not count yet.
    return game_.Pages() == std::vector<std::string>{"GameView"} ||
           game_.Pages() == std::vector<std::string>{"GameView", "GameGuideView"};
}

void IslandWalker::Walk(const std::function<bool()>& arrived, const std::function<void()>& whenIdle, Buttons extra) {
    const double start = Time::Now();
    double lastTap = start;
    // Pages are noted before each test of `arrived`, so the diary also gets the page that ends the
    // walk.
    for (NoteNewPages(); !arrived(); NoteNewPages()) {
        if (Time::Now() - start > kGiveUpSeconds) {
            throw std::runtime_error(fmt::format("The walk is stuck at {}", fmt::join(game_.Pages(), ", ")));
        }
        // Both sides stop at the first tap, and `extra` is not tried when a page has been
        // answered.
        if (AnswerPage() || std::ranges::any_of(extra, [this](auto button) { return TryTap(button); })) {
            lastTap = Time::Now();
        } else if (whenIdle && Time::Now() - lastTap > kIdleSeconds) {
            whenIdle();
            lastTap = Time::Now();
        }
        game_.Run(kLookEverySeconds);
    }
}

void IslandWalker::NoteNewPages() {
    const std::vector<std::string> before = std::exchange(lastPages_, game_.Pages());
    for (const std::string& page : lastPages_) {
        // Compared with the last look, so a page that stays open is noted once, and one that
        // closes and comes back later is noted again. `lastPages_` outlives a walk, so the next
        // one does not repeat pages still open.
        if (std::ranges::find(before, page) == before.end()) diary_.pages.push_back(page);
    }
}

bool IslandWalker::AnswerPage() {
    if (FollowTutorial() || std::ranges::any_of(kWaysOn, [this](auto button) { return TryTap(button); })) return true;
    const Node* cards = game_.Find("GameTreasureBoxView/AdaptScreen/BoxInfo");
    const Node* sheet = game_.Find("Sandbox");
    return TryTap(cards ? FindTappable(*cards) : nullptr) || TryTap(sheet ? FindAdExit(*sheet) : nullptr);
}

bool IslandWalker::FollowTutorial() {
    if (!game_.Shows("GameGuideView")) return false;
    game_.Run(kReadingSeconds);
    const auto* page = PageMgr::GetPageByName<GameGuideView>();
    // The page may have closed while the walker was reading. True makes the walk look afresh
    // instead of trying other buttons on this look.
    if (!page) return true;
    diary_.guideSteps.push_back(static_cast<int>(page->Step()));
    if (game_.Find("GameGuideView/GuidePanel")) {
        game_.Tap("GameGuideView/GuidePanel/BackGround/Btn_Jump");
    } else {
        game_.Tap(page->Target().GetNode());
    }
    return true;
}

void IslandWalker::TapPlayerMarker() {
    // -1 stands for a level outside any branch. At level 12 that gives "level12" on the island,
    // while a branch id of 3 gives "levels3".
    const int branchId = GameUtil::CheckTargetLevelInCludeBranch(PlayerLevel());
    constexpr std::string_view kIsland = "GameIsLandView/GameIslandLayer/GameLayer";
    const auto marker = [](std::string_view page, const std::string& entry) {
        return fmt::format("{}/LevelRoot/level{}/openInfo", page, entry);
    };
    const std::string level = std::to_string(PlayerLevel());
    if (TryTap(marker("GameBranchLevelView/PanelArea/BackGround", level))) return;
    TryTap(marker(kIsland, branchId == -1 ? level : fmt::format("s{}", branchId)));
}

bool IslandWalker::TryTap(std::string_view target) {
    // `CanTap` goes first because `At` throws for a target that is not there.
    return game_.CanTap(target) && TryTap(&game_.At(target));
}

bool IslandWalker::TryTap(const Node* button) {
    // Takes null for "nothing found". The button is not tested again here, so callers pass one
    // that has just proved tappable.
    if (!button) return false;
    game_.Tap(*button);
    return true;
}
