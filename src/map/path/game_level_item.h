#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class GameBranchLevelView;
class GameIsLandView;

/// The marker of one level, or of a whole side branch, on the island page or the branch page.
class GameLevelItem : public engine::Component {
public:
    /// `entry` is a level id, or "s" and a branch id for the branch's root.
    void InitItem(GameIsLandView& land, std::string_view entry);
    void SetBranchView(GameBranchLevelView& view);
    void OnClickSelectLevel();

    int GetLevelId() const { return levelId; }
    /// Where the arrow stands.
    engine::Node& JumpPos() const { return GetNode().At("jumpPos"); }

    int levelId = 0;    ///< For a branch root, a number that no level has.
    int branchId = -1;  ///< The branch that it stands for or lies in.
    bool isBranchRoot = false;
    bool isBoss = false;

private:
    void Awake() override;
    void ShowBranchRoot();
    void ShowHaveLevel(int stars);
    void ShowNoHaveLevel();
    void ShowLook(bool isOpen, std::string caption);
    void InitStar(int total);
    bool IsFinalBoss() const;
    std::string SpritePath(bool isOpen) const;
    void Enter();

    engine::Handle<GameIsLandView> landView;
    engine::Handle<GameBranchLevelView> branchView;
    engine::Handle<engine::Node> openInfo, closeInfo, starRoot;
    bool isClick = false;  ///< The arrow is on its way here.
};
