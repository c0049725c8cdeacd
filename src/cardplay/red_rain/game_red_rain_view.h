#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "cardplay/model/game_result_data.h"
#include "cardplay/red_rain/rain_waves.h"
#include "ui/ui_page.h"

class Card;

/// The bonus round in which cards fall for a while, and each one that is caught pays.
/// Page data: a `std::shared_ptr<GameResultData>`.
class GameRedRainView : public UIPage {
public:
    GameRedRainView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Active() override;
    void Hide() override;

private:
    struct Launch {
        engine::Handle<Card> card;
        float fallTime;
    };
    struct HandMove {
        engine::Handle<Card> card;
        engine::Vec2 target;
    };

    void LaunchWave();
    void Catch(Card& card);
    void PutInHand(Card& card);
    void ShowCount(int count);
    void ShowGold();
    void EndRain();
    void PayOut();
    void HandOver();

    std::shared_ptr<GameResultData> result_;
    std::optional<RainWaves> waves_;  ///< Empty once the time is up.
    float pause_ = 0;                 ///< Between waves.
    float sinceWave_ = 0;
    std::deque<Launch> launches_;
    std::deque<HandMove> handMoves_;
    int payout_ = 0;

    engine::Handle<engine::Node> launchArea_;
    engine::Handle<engine::Node> handArea_;
    engine::Vec2 firstSlot_{};
};
