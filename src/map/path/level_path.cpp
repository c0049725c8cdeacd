#include "map/path/level_path.h"

#include <fmt/format.h>

#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/core/strings.h"
#include "engine/layout/layout.h"
#include "map/path/game_level_item.h"
#include "map/path/placement.h"

using namespace engine;

namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 100;

}  // namespace

void LevelPath::Bind(Node& levelRoot, Node& arrow) {
    levelRoot_ = levelRoot;
    arrow_ = arrow;
    arrow.SetActive(false);
}

void LevelPath::Build(GameIsLandView& land, std::string_view entries, std::string_view positions) {
    levelRoot_->DestroyChildren();
    markers_.clear();
    const std::vector<std::string_view> names = Split(entries, ',');
    for (const Vec2 position : ParsePoints(positions)) {
        const std::string_view entry = Trim(names.at(markers_.size()));
        Node& node = Instantiate(AssetPath::UIPattro("LevelItem"), *levelRoot_);
        node.SetName(fmt::format("level{}", entry));
        node.SetPosition(position);
        markers_.emplace_back(node.Add<GameLevelItem>())->InitItem(land, entry);
    }
}

GameLevelItem& LevelPath::MarkerOf(int levelId) const {
    return *GameUtil::GetLevelItemByLevelId(levelId, markers_);
}

GameLevelItem& LevelPath::MarkerAfter(int levelId) const {
    return *GameUtil::GetNextLevelItemByLevelId(levelId, markers_);
}

GameLevelItem& LevelPath::RootOf(int branchId) const {
    return *GameUtil::GetBranchRootByBranchId(branchId, markers_);
}

GameLevelItem& LevelPath::MarkerAfterRoot(int branchId) const {
    const GameLevelItem& root = RootOf(branchId);
    return branchId != -1 && root.branchId == branchId ? MarkerAfter(root.levelId) : *markers_.at(0);
}

void LevelPath::ShowArrow() {
    arrow_->SetActive(true);
    arrow_->Get<Rig>().Loop("guide");
}

void LevelPath::PutArrowOn(const GameLevelItem& marker) {
    ShowArrow();
    arrow_->SetPosition(PositionOver(*arrow_, marker.JumpPos()));
}

void LevelPath::HopTo(const Node& target, Action onArrival) {
    const Vec2 start = arrow_->Position();
    const Vec2 end = PositionOver(*arrow_, target);
    const Vec2 apex((start.x + end.x) / 2, end.y + kHopHeight);
    arrow_->MoveAlong({apex, end}, kHopSeconds).Then(std::move(onArrival));
}

void LevelPath::HopOnFromWin(const Node* boxTarget, Action onArrival) {
    const int won = PlayMgr().selectLevelId;
    PutArrowOn(MarkerOf(won));
    HopTo(boxTarget ? *boxTarget : MarkerAfter(won).JumpPos(), std::move(onArrival));
}
