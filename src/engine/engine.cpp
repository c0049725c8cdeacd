/*
 * Brings a run up, steps it frame by frame and takes it down. The constructor checks the assets
 * and locks the data folder before it touches the globals or the current config, so a start
 * refused at either point leaves both as they were. The settings are loaded last but one, as they
 * are read by way of GetConfig and kept in a global.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "engine/audio/mixer.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/files/folder_lock.h"
#include "engine/files/settings.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// A longer stall would let every timer and tween jump.
constexpr float kLongestFrame = 1.f / 3;

Config currentConfig;

// tzset is called even without a zone of its own, because localtime_r need not read TZ by itself.
void SetClock(const Config& config) {
    config.now ? WallClock::Set(*config.now) : WallClock::FollowMachine();
    if (!config.timeZone.empty()) setenv("TZ", config.timeZone.c_str(), 1);
    tzset();
}

void EndGlobals() {
    DropPostedTasks();
    ReleaseGlobals();
    // Workers may have posted while they were being joined.
    DropPostedTasks();
}

}  // namespace

Engine::Engine(Config config) {
    if (!std::filesystem::is_regular_file(config.assetFolder / Sprite::kListFile)) {
        throw StartError(fmt::format("there are no baked assets in {}: run ./play, or name the folder with --assets",
                                     config.assetFolder.string()));
    }
    lock_ = std::make_unique<FolderLock>(config.dataFolder);
    // Two 32-bit draws make one seed. The first is widened before the shift, and the result stays
    // in the config, where GetConfig shows it.
    if (!config.seed) config.seed = std::uint64_t{std::random_device()()} << 32 | std::random_device()();

    EndGlobals();
    ClearLog();
    currentConfig = std::move(config);
    SetClock(currentConfig);
    Screen::FitToWindow(currentConfig.windowSize);
    LoadSettings();
    RegisterEngineComponents();
}

// The scene goes while the globals still exist. The folder lock, a member, is released after this
// body.
Engine::~Engine() {
    Scene::Get().DestroyAll();
    EndGlobals();
}

const Config& Engine::GetConfig() {
    return currentConfig;
}

void Engine::RunFrame(float seconds) {
    Scene& scene = Scene::Get();
    // A stall of 2 seconds counts as a third of a second, and a negative length as 0.
    Time::Advance(std::clamp(seconds, 0.f, kLongestFrame));
    RunPostedTasks();
    Input::Dispatch();
    scene.Update(Time::Delta());
    UpdateRoutines();
    UpdateTweens(Time::Delta());
    scene.StartNewcomers();
    scene.DestroyDoomed();
    scene.LateUpdate();
    scene.FreeDead();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Global<Mixer>().SetPaused(paused);
    Scene::Get().Pause(paused);
}

}  // namespace engine
