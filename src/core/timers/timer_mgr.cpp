/*
 * Runs named timers from one list that Update walks, while new ones wait in a second list. Update
 * first drops destroyed and ownerless timers, then takes in the waiting ones, then runs them; a
 * handler can therefore add or destroy timers without disturbing the walk. Lookups by key or
 * prefix search only the first list, while Add replaces only in the second.
 */
#include "core/timers/timer_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/singleton/registered.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

using namespace engine;

// Finished pauses push the end back. With a duration of 5, a start at 100 and a pause from 101 to
// 103, at 104 it gives 2 + 5 - 4 = 3.
double TimerMgr::Timer::TimeLeft() const {
    return std::max(0.0, m_BreakDuration + m_duration - (Time::Now() - m_StartTime));
}

void TimerMgr::Timer::Break() {
    // A second call must not move m_BreakStart, or the time paused so far would be lost.
    if (m_Break) return;
    m_Break = true;
    m_BreakStart = Time::Now();
}

void TimerMgr::Timer::Resume() {
    if (!m_Break) return;
    m_Break = false;
    m_BreakDuration += Time::Now() - m_BreakStart;
}

void TimerMgr::Timer::Run() {
    if (!owner.IsAlive() || m_Break || TimeLeft() > 0) return;
    if (m_TimerEvent) Guarded(m_TimerEvent);
    // With m_Times at 3 the count goes 1, 2, 3 and the third run ends the timer; at 0 it repeats
    // without a count.
    if (m_Mode == TIMER_MODE::NORMAL || (m_Times > 0 && ++m_CurrentTimes >= m_Times)) {
        destroyed = true;
    } else {
        // Counted from now and not from the moment it was due: a 1-second timer that fires at 1.02
        // is next due at 2.02.
        m_StartTime = Time::Now();
        m_BreakDuration = 0;
    }
}

TimerMgr& TimerMgr::Instance() {
    if (!Registered<TimerMgr>()) {
        Node& node = Node::Create("TimerMgr");
        Scene::KeepAcrossScenes(node);
        // Awake registers the component, and the return below relies on that having happened
        // within Add.
        node.Add<TimerMgr>();
    }
    return *Registered<TimerMgr>();
}

void TimerMgr::Awake() {
    if (Registered<TimerMgr>()) return Component::Destroy();
    Registered<TimerMgr>() = this;
}

void TimerMgr::Update(float) {
    m_TimerList.remove_if([](const Timer& timer) { return timer.destroyed || !timer.owner.IsAlive(); });
    m_TimerList.splice(m_TimerList.end(), m_AddTimerList);
    for (Timer& timer : m_TimerList) timer.Run();
}

bool TimerMgr::Add(const Object& owner, Timer timer) {
    if (timer.m_Name.empty() || timer.m_duration < 0) return false;
    timer.owner = owner.GetLife();
    // The clock starts at this call, so the wait for the next Update counts towards the duration.
    timer.m_StartTime = Time::Now();
    // Names are matched without regard to the owner, so a waiting timer of another owner is
    // replaced too.
    const auto pending = std::ranges::find(m_AddTimerList, timer.m_Name, &Timer::m_Name);
    if (pending == m_AddTimerList.end()) {
        m_AddTimerList.push_back(std::move(timer));
    } else {
        *pending = std::move(timer);
    }
    return true;
}

bool TimerMgr::AddTimer(const Object& owner, std::string_view key, float duration, TimerManagerHandler handler) {
    return Add(owner, {std::string(key), TIMER_MODE::NORMAL, duration, std::move(handler)});
}

bool TimerMgr::AddTimer(const Object& owner, std::string_view key, float duration, TimerManagerHandlerArgs handler,
                        Args args) {
    return AddTimer(owner, key, duration, std::bind_front(std::move(handler), std::move(args)));
}

bool TimerMgr::AddTimerRepeat(const Object& owner, std::string_view key, float duration, TimerManagerHandler handler) {
    return Add(owner, {std::string(key), TIMER_MODE::REPEAT, duration, std::move(handler)});
}

bool TimerMgr::AddTimerRepeat(const Object& owner, std::string_view key, float duration,
                              TimerManagerHandlerArgs handler, Args args) {
    return AddTimerRepeat(owner, key, duration, std::move(handler), 0, std::move(args));
}

bool TimerMgr::AddTimerRepeat(const Object& owner, std::string_view key, float duration,
                              TimerManagerHandlerArgs handler, int times, Args args) {
    return Add(owner, {std::string(key), TIMER_MODE::REPEAT, duration,
                       std::bind_front(std::move(handler), std::move(args)), times});
}

void TimerMgr::AddTimerRepeat(std::string_view key, const std::any&, int) {
    throw std::logic_error(std::string(key) + ": a repeating timer without a handler is not implemented");
}

TimerMgr::Timer* TimerMgr::Find(std::string_view key) {
    const auto found = std::ranges::find_if(
        m_TimerList, [&](const Timer& timer) { return timer.m_Name == key && timer.owner.IsAlive(); });
    return found == m_TimerList.end() ? nullptr : &*found;
}

// The pointers hold as long as the elements stay in the list. An empty prefix matches every
// running timer with a living owner.
std::vector<TimerMgr::Timer*> TimerMgr::WithPrefix(std::string_view prefix) {
    std::vector<Timer*> found;
    for (Timer& timer : m_TimerList) {
        if (timer.m_Name.starts_with(prefix) && timer.owner.IsAlive()) found.push_back(&timer);
    }
    return found;
}

bool TimerMgr::Destroy(std::string_view key) {
    Timer* timer = Find(key);
    if (timer) timer->destroyed = true;
    return timer != nullptr;
}

void TimerMgr::BreakTimer(std::string_view key) {
    if (Timer* timer = Find(key)) timer->Break();
}

void TimerMgr::ResumeTimer(std::string_view key) {
    if (Timer* timer = Find(key)) timer->Resume();
}

bool TimerMgr::IsRunning(std::string_view key) {
    return Find(key) != nullptr;
}

float TimerMgr::GetTimerLeft(std::string_view key) {
    const Timer* timer = Find(key);
    // 0 means either due or not found; IsRunning tells the two apart.
    return timer ? static_cast<float>(timer->TimeLeft()) : 0;
}

void TimerMgr::setTimerDuration(std::string_view key, float seconds) {
    // The start stays: 3 seconds in, a new duration of 5 leaves 2, and one of 2 makes it due at
    // the next Update.
    if (Timer* timer = Find(key)) timer->m_duration = seconds;
}

void TimerMgr::BreakTimerWithPrefix(std::string_view prefix) {
    for (Timer* timer : WithPrefix(prefix)) timer->Break();
}

void TimerMgr::ResumeTimerWithPrefix(std::string_view prefix) {
    for (Timer* timer : WithPrefix(prefix)) timer->Resume();
}

void TimerMgr::ClearTimerWithPrefix(std::string_view prefix) {
    for (Timer* timer : WithPrefix(prefix)) timer->destroyed = true;
}

float TimerMgr::GetTimerLeftWithPrefix(std::string_view prefix) {
    const auto timers = WithPrefix(prefix);
    return timers.empty() ? 0 : static_cast<float>(timers.front()->TimeLeft());
}

void TimerMgr::DestroyAll(const Object& owner) {
    m_AddTimerList.remove_if([&](const Timer& timer) { return timer.owner == owner.GetLife(); });
    // The running list may be in the middle of its walk, so its timers are only disowned.
    for (Timer& timer : m_TimerList) {
        // With an empty owner, Run and the lookups skip the timer, and the next Update removes it.
        if (timer.owner == owner.GetLife()) timer.owner = {};
    }
}
