#pragma once

#include <memory>
#include <string_view>

#include "cardplay/model/game_result_data.h"
#include "ui/ui_page.h"

struct HeldraGameConfig;

/// Closes every level, won or left: shows what it brought, records it, and leads to a replay or back to the map.
/// Page data: a `std::shared_ptr<GameResultData>`.
class GameResultView : public UIPage {
public:
    GameResultView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale, UICollider::Normal) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;

private:
    static constexpr std::string_view kReplayButton = "PanelArea/bottomArea/Btn_Replay";
    static constexpr std::string_view kNextButton = "PanelArea/bottomArea/Btn_Next";

    bool IsWin() const { return result->GameResult == GameResultData::GameResultType::win; }
    bool IsAfterRain() const { return result->EnterResult == GameResultData::GameEnter::redRain; }

    void Show();
    void GiveItemReward();
    void ShowGoldLines();
    void ShowPiggyBank(int total);
    void ShowOutcome();
    void LightStars();
    static void StopStars();
    void ReportLevelEnd();

    void OnClickReplay();
    void ReplayCurLevel();
    void Leave(std::string_view button);
    void BackMainPanel();
    void ReportClick(std::string_view button) const;
    void ShowInterstitial(int interType) const;
    static void CloudClose();
    static void CloudOpen();
    static void JumpLandView(bool isWin);

    std::shared_ptr<GameResultData> result;
    const HeldraGameConfig* levelConfig = nullptr;
    bool isClickNext = false;    ///< The page is on its way out.
    bool isNeedWatchAD = false;  ///< An interstitial is due on leaving.
    // The level just played: a win on an island's last level moves the selection on.
    int mapId_ = 0;
    int levelId_ = 0;
};
