/*
 * Keeps a copy of one ranked entry and draws it on the node that holds the component.
 */
#pragma once

#include "engine/scene/component.h"
#include "map/pk/pk_standings.h"

/// A row of the PK leaderboard.
class GameRobateItem : public engine::Component {
public:
    using RobateData = pk::RobateData;
    using RobateType = pk::RobateType;

    void InitData(RobateData entry);

private:
    void InitUI();

    RobateData robateData;
};
