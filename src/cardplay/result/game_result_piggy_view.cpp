/*
 * Books the win's gold in the piggy bank and plays it as a chain in which each step starts the
 * next: the pig arises, the amount flies in, the total shows for a second, the pig disappears and
 * the result page opens. The booking comes before the animation, so cutting the animation short
 * does not lose the gold.
 */
#include "cardplay/result/game_result_piggy_view.h"

#include "cardplay/result/game_result_view.h"
#include "cardplay/result/win_record.h"
#include "core/managers.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/text.h"
#include "features/tasks/game_task_manager.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameResultPiggyView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(pig_, "PanelArea/pigSpine");
    Bind(amount_, "PanelArea/AddGold");
    Bind(total_, "PanelArea/GoldArea");
    // GameResultView reads this setting, and when it is on pays the bank itself.
    add_toggle_listener("ShowTog", [](bool on) { PlayMgr().SetPlayerCloseShowPiggy(on); });
}

void GameResultPiggyView::Refresh() {
    result_ = Data<std::shared_ptr<GameResultData>>();
    const int gold = result_->TotalGold();
    // Shares kPiggyPart with GameResultView, so whichever page comes first pays and the other does
    // not.
    PayOnce(*result_, kPiggyPart,
            [gold](const Change& change) { TaskMgr().AddGoldToPiggyBank(change, static_cast<float>(gold)); });

    amount_->Get<Text>("addGold").SetNumber(gold);
    // Read after the payment, so the total includes it; the cast drops any fraction.
    total_->Get<Text>("Image/totalGold")
        .SetText(GameUtil::GoldFormat(static_cast<int>(PlayMgr().GetPiggyBankData().SaveGold)));
    pig_->Play("Arise", [this] { FlyGoldIn(); });
}

void GameResultPiggyView::FlyGoldIn() {
    const Vec2 pig = pig_->GetNode().Position();
    // Bends the flight into an arc. From x 0 to a pig at (300, -100), it passes through (150,
    // 100).
    const Vec2 apex{(amount_->Position().x + pig.x) / 2, pig.y + 200};
    amount_->SetActive(true);
    amount_->Get<Group>().FadeTo(0, 0.5f).Ease(Ease::InCubic);
    amount_->MoveAlong({apex, pig}, 0.5f).Ease(Ease::InSine).Then([this] {
        amount_->SetActive(false);
        pig_->Play("Bigger", [this] { ShowTotal(); });
    });
}

void GameResultPiggyView::ShowTotal() {
    total_->SetActive(true);
    TimerMgr::Instance().AddTimer(*this, TimerName::kPigRun, 1, [this] {
        total_->SetActive(false);
        pig_->Play("disappear", [this] { Leave(); });
    });
}

void GameResultPiggyView::Leave() {
    PageMgr::CloseAndDestroyPage<GameResultPiggyView>();
    PageMgr::ShowPage<GameResultView>(result_);
}
