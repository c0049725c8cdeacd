#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

/// The countdown bar of bonus time and the red rain. `GameUtil::AddTimeProcess` makes one.
class GameTimeProcess : public engine::Component {
public:
    /// `callback` runs once, when the time is up; it may destroy the bar.
    void InitProcessInfo(int total, std::function<void()> callback);
    void SetIsStart(bool start) { isStart = start; }
    /// Adds seconds, up to the total. They show at the next tick.
    void UpdateTime(int time);
    void UpdateProcess();

    /// "01:15"; whole hours are dropped.
    static std::string TransTimeSecondIntToString(int second);

private:
    void Awake() override;
    void Update(float deltaTime) override;
    void InitData();
    void Show();

    bool isStart = false;
    int totalTime = 0;
    int stepTime = 0;   ///< Whole seconds left.
    float dutTime = 0;  ///< Gathered towards the next second.
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Node> process;
    float width = 0;  ///< Of the full bar.
    std::function<void()> callBack;
    bool isPlaySound = false;
};
