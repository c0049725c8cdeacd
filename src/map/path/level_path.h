#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

class GameIsLandView;
class GameLevelItem;

/// A row of level markers and the arrow that travels along them. The island page and the branch page each have one.
class LevelPath {
public:
    using Marker = engine::Handle<GameLevelItem>;
    using Action = std::function<void()>;

    void Bind(engine::Node& levelRoot, engine::Node& arrow);
    /// Replaces the markers by one for each of `entries`, at the matching one of `positions`.
    void Build(GameIsLandView& land, std::string_view entries, std::string_view positions);
    std::span<const Marker> Markers() const { return markers_; }

    // Where there is no such marker, these give the first.
    GameLevelItem& MarkerOf(int levelId) const;
    GameLevelItem& MarkerAfter(int levelId) const;
    GameLevelItem& RootOf(int branchId) const;
    GameLevelItem& MarkerAfterRoot(int branchId) const;

    void ShowArrow();
    /// Shows it too. It points down at the marker, or from another side where it would cover another marker.
    void PutArrowOn(const GameLevelItem& marker);
    void HopTo(const GameLevelItem& marker, Action onArrival);
    /// With its tip on `spot`, turned where upright it would cover a marker.
    void HopTo(const engine::Node& spot, Action onArrival);
    /// Hops from the level just won to `boxTarget` or, with none, to the next marker.
    void HopOnFromWin(const engine::Node* boxTarget, Action onArrival);

private:
    /// Where the arrow's tip touches down, in its parent's space, how far it is turned, and its scale.
    struct Pose {
        engine::Vec2 tip;
        float angle = 0;
        float size = 1;
    };

    Pose PoseOn(const GameLevelItem& marker) const;
    /// Turned round `centre`, with its tip `above` it when upright, so as to cover no marker but `own`.
    Pose PoseRound(engine::Vec2 centre, engine::Vec2 above, const GameLevelItem* own) const;
    void HopTo(Pose pose, Action onArrival);

    engine::Handle<engine::Node> levelRoot_;
    engine::Handle<engine::Node> arrow_;
    std::vector<Marker> markers_;
};
