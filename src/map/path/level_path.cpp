/*
 * Builds a row of markers from two table cells and moves the arrow among them. Bind comes first,
 * then Build, and only then the lookups and hops. Every resting place of the arrow comes from
 * PoseRound, which measures the markers as they look at that moment, so their open or closed state
 * must be settled before. Poses are in the space of the arrow's parent, while overlaps are tested
 * in world space.
 */
#include "map/path/level_path.h"

#include <algorithm>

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
constexpr std::string_view kArrowClip = "guide";

/// What a marker shows, its stars included.
Rect ShownBounds(const Node& node) {
    Rect bounds = node.WorldBounds();
    for (const Node* child : node.Children()) {
        // Skipping an inactive child skips all below it. The stars of a closed marker lie under
        // its hidden openInfo and so take no room.
        if (!child->IsActiveSelf()) continue;
        if (const Rect inner = ShownBounds(*child); !inner.IsEmpty()) bounds = bounds.Union(inner);
    }
    return bounds;
}

}  // namespace

void LevelPath::Bind(Node& levelRoot, Node& arrow) {
    levelRoot_ = levelRoot;
    arrow_ = arrow;
    arrow.SetActive(false);
}

void LevelPath::Build(GameIsLandView& land, std::string_view entries, std::string_view positions) {
    levelRoot_->DestroyChildren();
    // The handles go together with their nodes. The empty list also restarts the count that picks
    // the entries below.
    markers_.clear();
    const std::vector<std::string_view> names = Split(entries, ',');
    for (const Vec2 position : ParsePoints(positions)) {
        // Each pass adds one marker, so the size is the index of the next entry. With entries
        // "1,2,s3" the third point gets "s3". More points than entries throws, and surplus entries
        // are ignored.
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
    // RootOf falls back to the first marker, so its result is checked before it is used. The test
    // for -1 is needed because levels outside a branch carry -1 too and would match.
    return branchId != -1 && root.branchId == branchId ? MarkerAfter(root.levelId) : *markers_.at(0);
}

void LevelPath::ShowArrow() {
    arrow_->SetActive(true);
    arrow_->Get<Rig>().Loop(kArrowClip);
}

void LevelPath::PutArrowOn(const GameLevelItem& marker) {
    ShowArrow();
    const Pose pose = PoseOn(marker);
    arrow_->SetPosition(pose.tip);
    arrow_->SetAngle(pose.angle);
    arrow_->SetScale(pose.size);
}

void LevelPath::HopTo(const GameLevelItem& marker, Action onArrival) {
    HopTo(PoseOn(marker), std::move(onArrival));
}

void LevelPath::HopTo(const Node& spot, Action onArrival) {
    // With no offset the tip stays on the spot at every angle, and only the body swings round it.
    // No marker is exempt from being covered.
    HopTo(PoseRound(PositionOver(*arrow_, spot), {}, nullptr), std::move(onArrival));
}

void LevelPath::HopTo(Pose pose, Action onArrival) {
    const Vec2 start = arrow_->Position();
    // The top of the arc lies halfway across and 100 above the landing point, not above the start.
    // From (0, 0) to (200, 40) it passes (100, 140).
    const Vec2 apex((start.x + pose.tip.x) / 2, pose.tip.y + kHopHeight);
    arrow_->RotateTo(pose.angle, kHopSeconds);
    arrow_->ScaleTo(pose.size, kHopSeconds);
    // The turn, the scaling and the move take the same time, so the arrow has its final pose when
    // onArrival runs.
    arrow_->MoveAlong({apex, pose.tip}, kHopSeconds).Then(std::move(onArrival));
}

void LevelPath::HopOnFromWin(const Node* boxTarget, Action onArrival) {
    const int won = PlayMgr().selectLevelId;
    // Puts the arrow on the won level first, so that the hop starts there wherever it stood
    // before.
    PutArrowOn(MarkerOf(won));
    if (boxTarget) return HopTo(*boxTarget, std::move(onArrival));
    HopTo(MarkerAfter(won), std::move(onArrival));
}

LevelPath::Pose LevelPath::PoseOn(const GameLevelItem& marker) const {
    const Vec2 centre = PositionOver(*arrow_, marker.GetNode());
    // The offset from the marker's centre to its jumpPos is the arm that PoseRound swings round
    // the centre.
    return PoseRound(centre, PositionOver(*arrow_, marker.JumpPos()) - centre, &marker);
}

// Markers lie close along the paths, so where the arrow would cover one from above, it turns round its stop, a step
// at a time, towards pointing from below, where it hides a marker's own stars. Where no way round is clear, a
// smaller arrow is.
LevelPath::Pose LevelPath::PoseRound(Vec2 centre, Vec2 above, const GameLevelItem* own) const {
    // Measured once for the stop, since each of its poses is tried against every marker.
    const Rect bounce = arrow_->Get<Rig>().BoundsOver(kArrowClip);
    const Transform parentToWorld = arrow_->Parent()->WorldTransform();
    std::vector<Rect> others;
    for (const Marker& marker : markers_) {
        if (&*marker != own) others.push_back(ShownBounds(marker->GetNode()));
    }
    const auto coversAMarker = [&](const Pose& pose) {
        // The bounds span the whole looping clip, so a pose counts as clear only if no moment of
        // the bounce touches another marker.
        const Rect arrow = (parentToWorld * Transform::From(pose.tip, pose.angle, Vec2(pose.size))).Bounds(bounce);
        return std::ranges::any_of(others, [&](const Rect& shown) { return !arrow.Intersection(shown).IsEmpty(); });
    };
    // All eight turns are tried at full size before a smaller one, so turning is preferred to
    // shrinking, and upright to any turn.
    for (const float size : {1.f, 0.8f, 0.64f}) {
        for (const float angle : {0.f, -45.f, 45.f, -90.f, 90.f, -135.f, 135.f, 180.f}) {
            // Only the offset is turned, not scaled. With an offset of (0, 50), a turn of 180 puts
            // the tip 50 below the centre at any size.
            const Pose pose{centre + Transform::From({}, angle, Vec2(1)) * above, angle, size};
            if (!coversAMarker(pose)) return pose;
        }
    }
    // All 24 poses cover something, so the arrow stands upright at full size, by the defaults of
    // Pose.
    return {centre + above};
}
