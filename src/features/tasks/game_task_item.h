#pragma once

#include "data/records/player_game_data.h"
#include "data/tables/feature_rows.h"
#include "engine/scene/component.h"

/// A row of the task page.
class GameTaskItem : public engine::Component {
public:
    /// Brings progress that is past the goal down to it.
    void InitTaskData(HeldraPlayerTaskData& taskData);

private:
    void Awake() override;
    void OnClickCollect();
    static void OnClickGo();

    const HeldraTaskConfig* taskConfig = nullptr;
};
