#pragma once

#include <string_view>
#include <vector>

#include "cardplay/model/round_card.h"
#include "driver/lib/driver.h"

/// Plays a level as a person would: it looks only at the face-up cards, and does everything by taps.
/// It obeys the tutorial's spotlights. Whatever waits throws if the game never gets there.
class LevelPlayer {
public:
    static constexpr std::string_view kStock = "GameView/GameCardArea/HandCardArea/HandCard";
    static constexpr std::string_view kUndo = "GameView/GameCardArea/HandCardArea/Btn_Back";
    static constexpr std::string_view kRefill = "GameView/GameCardArea/HandCardArea/Btn_AddCard";
    static constexpr std::string_view kEnd = "GameView/GameUIArea/DeskBottomArea/LeftBottomArea/Btn_End";
    static constexpr std::string_view kSettings = "GameView/GameUIArea/DeskTopArea/RightArea/Btn_Setting";
    static constexpr std::string_view kReplay = "GameResultView/PanelArea/bottomArea/Btn_Replay";
    static constexpr std::string_view kNext = "GameResultView/PanelArea/bottomArea/Btn_Next";

    explicit LevelPlayer(Driver& game) : game_(game) {}

    /// From any moment after Play has been tapped until the result page shows. True for a win.
    /// With an empty stock it buys up to `refills` refills, as far as it can pay, and then gives up.
    bool PlayLevel(int refills = 0);
    /// Taps Next on the result page and waits until that page and the transition have gone.
    void ReturnToMap();
    void Replay();

    /// Waits out deals, a refill's too, flights of the bomb, transitions and tips. False when the round is over
    /// instead.
    bool WaitForTurn();
    /// The first card of the longest chain, or else a draw. False when neither is left.
    bool MakeMove();
    /// The face-up desk cards that fit the waste.
    static std::vector<RoundCard> PlayableCards();

    // Each taps once, as soon as its target can be tapped, and tells whether the round took the action.
    bool Play(const RoundCard& card);
    bool PlayWild();
    bool Draw();
    bool Undo();
    /// Needs an empty stock.
    bool Refill();
    /// Needs an empty stock. It confirms the question too.
    void GiveUp();

    /// Catches what falls in the red rain, and waits through the piggy bank's page for the result page.
    void WaitForResult();

private:
    void Wait(std::string_view what, const std::function<bool()>& condition, double limit = 10);
    void TapWhenReady(std::string_view target);
    bool Act(std::string_view target);
    bool IsRoundOver() const;
    bool IsTurn() const;
    void CatchFallingCard();

    Driver& game_;
};
