#pragma once

#include <vector>

#include "core/home_manager.h"
#include "features/dots/red_point_type.h"

class GameRedPoint;
namespace engine {
class Node;
}

/// Makes the notification dots and keeps one of each kind up to date. Whoever changes what a dot counts sends it.
class GameRedPointManager : public IHomeManager {
public:
    using RedPointType = ::RedPointType;

    GameRedPointManager();

    /// Forgets the dots, and leaves them where they are.
    void Clear() override { redList.clear(); }
    void Destroy() override;

    /// It stays hidden until its count is sent.
    void CreateRed(RedPointType redType, engine::Node& parentObj);
    /// The first dot of a kind keeps its place for as long as it lives.
    void AddRedPoint(GameRedPoint& redPoint);
    /// Whether its kind is taken.
    bool CheckRedPointType(const GameRedPoint& redPoint) const;
    GameRedPoint* GetTargetRedPoint(RedPointType redPointType) const;
    void UpdateRedPoint(RedPointType redPointType, int num);
    void RemoveRedPoint(RedPointType redPoint);

    void SendTaskRedPoint() const;
    void SendRollRedPoint() const;
    void SendPiggyRedPoint() const;
    void SendSignRedPoint() const;
    void SendStarRewardPoint() const;
    void SendCostADRedPoint(RedPointType redPointType) const;
    void SendFreeCoinsRedPoint() const;
    /// How many star tiers are reached and not claimed.
    int GetStarRewardNum() const;

private:
    std::vector<engine::Handle<GameRedPoint>> redList;
};
