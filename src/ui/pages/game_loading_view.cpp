/*
 * Fills a progress bar from 0 to 100 and raises LOADINGCOMPLETED when it is full. Two sources push
 * it through UpdateProcess: Update adds 1, and UPDATELOADINGPROCESS, heard from Active until Hide,
 * adds a step of its own.
 */
#include "ui/pages/game_loading_view.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/util/time_util.h"
#include "services/analytics/analytics.h"

using namespace engine;

namespace {

constexpr float kFullWidth = 750;
constexpr float kTotalProcess = 100;

}  // namespace

void GameLoadingView::Awake(Node& go) {
    UIPage::Awake(go);
    process = go.Find("backGround/processBack/process");
}

void GameLoadingView::Active() {
    UIPage::Active();
    EventManager::Add(Event::UPDATELOADINGPROCESS, *this, &GameLoadingView::UpdateProcess);
    OrloFramework::Analytics::GameLoadingStart(std::to_string(TimeUtil::GetCurrentTimeStamp()));
}

void GameLoadingView::Update(float) {
    UpdateProcess(1);
}

void GameLoadingView::UpdateProcess(float step) {
    curProcess = std::min(curProcess + step, kTotalProcess);
    // Calls go on after the bar is full, with the progress held at 100; the flag keeps them from
    // raising the event again.
    if (curProcess >= kTotalProcess && !isCompleted) {
        isCompleted = true;
        EventManager::Trigger(Event::LOADINGCOMPLETED);
    }
    // At a progress of 40 the bar is 750 * 40 / 100 = 300 wide. ClearData empties the handle,
    // hence the test.
    if (process) process->SetWidth(kFullWidth * curProcess / kTotalProcess);
}

void GameLoadingView::Hide() {
    UIPage::Hide();
    ClearData();
}

void GameLoadingView::ClearData() {
    EventManager::Remove(Event::UPDATELOADINGPROCESS, *this, &GameLoadingView::UpdateProcess);
    process = nullptr;
    curProcess = 0;
}
