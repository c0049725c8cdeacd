#pragma once

#include "engine/scene/component.h"
#include "features/dots/red_point_type.h"

/// A dot with the number of rewards that wait behind a button.
class GameRedPoint : public engine::Component {
public:
    RedPointType GetRedPointType() const { return redType; }
    /// The dots for the shop's video are small and have no number.
    bool IsBare() const { return redType == RedPointType::redCostAd || redType == RedPointType::redShopADBtn; }
    void AddRedPointToManager(RedPointType redPointType);
    /// Hides it for 0.
    void ShowRed(int num);

private:
    RedPointType redType{};
};
