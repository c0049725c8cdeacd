/*
 * Runs a countdown in whole seconds and shows it as text and as a bar. InitProcessInfo sets the
 * time, but nothing moves until SetIsStart(true); Update then takes off seconds, sounds one
 * warning and calls back at zero.
 */
#include "cardplay/level_page/game_time_process.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/sound/sound_mgr.h"
#include "data/util/saturating.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr int kWarningSeconds = 10;

}  // namespace

void GameTimeProcess::Awake() {
    timeText = GetNode().Get<Text>("timeIcon/timeText");
    process = GetNode().At("timeProcess");
    InitData();
}

void GameTimeProcess::InitData() {
    // Taken before UpdateProcess first narrows the bar, since every later width is a share of this
    // one.
    width = process->Size().x;
    isStart = isPlaySound = false;
    dutTime = 0;
}

void GameTimeProcess::InitProcessInfo(int total, std::function<void()> callback) {
    callBack = std::move(callback);
    totalTime = stepTime = total;
    Show();
}

void GameTimeProcess::UpdateTime(int time) {
    stepTime = std::min(SaturatingAdd(stepTime, time), totalTime);
}

void GameTimeProcess::UpdateProcess() {
    // With 15 of 60 seconds left the bar has a quarter of its full width. A total of 0 gives an
    // empty bar instead of a division by zero.
    process->SetWidth(totalTime > 0 ? width * static_cast<float>(stepTime) / static_cast<float>(totalTime) : 0);
}

std::string GameTimeProcess::TransTimeSecondIntToString(int second) {
    // 3675 seconds also give "01:15".
    return fmt::format("{:02}:{:02}", second % 3600 / 60, second % 60);
}

void GameTimeProcess::Show() {
    timeText->SetText(TransTimeSecondIntToString(stepTime));
    UpdateProcess();
}

void GameTimeProcess::Update(float deltaTime) {
    if (!isStart) return;
    if (stepTime <= 0) {
        // The callback is moved out before it runs, so it cannot run twice. It may destroy this
        // component, so no member may be touched afterwards.
        if (const auto timeUp = std::exchange(callBack, nullptr)) timeUp();
        return;
    }
    dutTime += deltaTime;
    if (dutTime >= 1) {
        --stepTime;
        dutTime = 0;
        Show();
    }
    // The flag is exchanged only once the time is low, so the warning sounds a single time, even
    // if added seconds lift the time above 10 again.
    if (stepTime <= kWarningSeconds && !std::exchange(isPlaySound, true)) {
        SoundMgr::GetInstance().Play2DSound(AudioType::STimeEnd);
    }
}
