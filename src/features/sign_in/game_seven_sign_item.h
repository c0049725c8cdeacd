/*
 * Declares the component for one day of the sign-in week, which pairs the day's record with its
 * table row.
 */
#pragma once

#include "data/records/player_game_data.h"
#include "data/rewards/game_prop_item_data.h"
#include "data/tables/feature_rows.h"
#include "engine/scene/component.h"

/// A day on the sign-in page.
class GameSevenSignItem : public engine::Component {
public:
    void InitItem(const HeldraSignDayInfo& sign);

private:
    void Awake() override;
    void InitReward();
    void UpdateSignStatus();
    void OnClickCollect();
    bool IsOpen() const;
    std::vector<PropItem> Items() const;

    HeldraSignDayInfo signDay;
    // Not owned; null until `InitItem` finds a row.
    const HeldraSevenSignConfig* signConfig = nullptr;
};
