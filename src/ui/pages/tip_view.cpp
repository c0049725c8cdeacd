/*
 * Fits a background to its text, lifts it by 30 in 0.3 seconds and closes the page a second later.
 * Refresh takes the text from the page data, and the end of the rise starts the timer that leads
 * to HideTips.
 */
#include "ui/pages/tip_view.h"

#include <algorithm>

#include "core/timers/timer_mgr.h"
#include "engine/widgets/text.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;

namespace {

constexpr float kRise = 30;
constexpr float kRiseSeconds = 0.3f;
constexpr float kStaySeconds = 1;
constexpr float kWidestText = 1600;

}  // namespace

void TipView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(_bgTran, "bg");
    Bind(_contentTex, "bg/TitleText");
}

void TipView::Refresh() {
    if (HasData()) SetContent(Data<std::string>());
}

void TipView::SetContent(std::string content) {
    _contentTex->SetText(std::move(content));
    // The padding is what the background has beyond the label. With widths of 400 and 360 it is
    // 40, so a text 200 wide gets a background of 200 + 40 + 1 = 241.
    const float margins = _bgTran->Size().x - _contentTex->GetNode().Size().x;
    _bgTran->SetWidth(std::min(_contentTex->PreferredSize().x, kWidestText) + margins + 1);
    DoMove();
}

void TipView::DoMove() {
    TipMgr::GetInstance().IsPlayTween = true;
    // The last toast's rise and timer both go first; a timer left running would close the new
    // toast too early.
    _finishTwe.Kill();
    TimerMgr::Instance().Destroy(TimerName::kDelayHideTips);
    _bgTran->SetPosition({0, 0});
    _finishTwe = _bgTran->MoveYTo(kRise, kRiseSeconds).Ease(Ease::InSine).Then([this] {
        TimerMgr::Instance().AddTimer(*this, TimerName::kDelayHideTips, kStaySeconds, [this] { HideTips(); });
    });
}

void TipView::HideTips() {
    TipMgr::GetInstance().IsPlayTween = false;
    PageMgr::ClosePage(this);
}
