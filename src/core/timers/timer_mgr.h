#pragma once

#include <any>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/timers/timer_names.h"
#include "engine/scene/component.h"

/// Named timers on the game clock. Adding and destroying take effect at the next step, so a timer added in this frame
/// is seen by nothing but another add, which overwrites it. To restart one that is running, destroy it first.
/// A timer belongs to an owner, and never fires after that has gone.
class TimerMgr : public engine::Component {
public:
    using TimerManagerHandler = std::function<void()>;
    using Args = std::vector<std::any>;
    using TimerManagerHandlerArgs = std::function<void(const Args&)>;

    /// The one on the launch node, or else one on a node of its own.
    static TimerMgr& Instance();

    // False for an empty key or a negative duration.
    bool AddTimer(const Object& owner, std::string_view key, float duration, TimerManagerHandler handler);
    bool AddTimer(const Object& owner, std::string_view key, float duration, TimerManagerHandlerArgs handler,
                  Args args);
    bool AddTimerRepeat(const Object& owner, std::string_view key, float duration, TimerManagerHandler handler);
    bool AddTimerRepeat(const Object& owner, std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        Args args);
    /// Ends after `times` runs, if that is above 0.
    bool AddTimerRepeat(const Object& owner, std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        int times, Args args);
    /// There is no repeating timer without a handler: this form always throws std::logic_error.
    [[noreturn]] static void AddTimerRepeat(std::string_view key, const std::any& value, int times);

    // These act on the first running timer of the name.
    bool Destroy(std::string_view key);
    void BreakTimer(std::string_view key);
    void ResumeTimer(std::string_view key);
    bool IsRunning(std::string_view key);
    float GetTimerLeft(std::string_view key);
    void setTimerDuration(std::string_view key, float seconds);

    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);
    void ClearTimerWithPrefix(std::string_view prefix);
    float GetTimerLeftWithPrefix(std::string_view prefix);

    /// Stops all of an owner's timers at once, those added in this frame too.
    void DestroyAll(const Object& owner);

private:
    enum class TIMER_MODE { NORMAL, REPEAT };

    struct Timer {
        std::string m_Name;
        TIMER_MODE m_Mode = TIMER_MODE::NORMAL;
        float m_duration = 0;
        TimerManagerHandler m_TimerEvent;
        int m_Times = 0;
        engine::Life owner;
        double m_StartTime = 0;
        bool m_Break = false;
        double m_BreakStart = 0;
        double m_BreakDuration = 0;
        int m_CurrentTimes = 0;
        /// It leaves the running list at the next step.
        bool destroyed = false;

        double TimeLeft() const;
        void Break();
        void Resume();
        void Run();
    };

    void Awake() override;
    void Update(float deltaTime) override;
    bool Add(const Object& owner, Timer timer);
    Timer* Find(std::string_view key);
    std::vector<Timer*> WithPrefix(std::string_view prefix);

    std::list<Timer> m_TimerList;
    std::list<Timer> m_AddTimerList;
};
