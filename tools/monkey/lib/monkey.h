#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "driver/lib/driver.h"
#include "monkey/lib/dice.h"
#include "monkey/lib/full_disk.h"

/// Does to one run of the game whatever a player, a clock, a disk or a service can. It favours live buttons that it has
/// seldom tapped, and at times plays well, so that it gets somewhere.
class Monkey {
public:
    /// What it has reached. The monkeys of several runs share one.
    struct Tally {
        std::map<std::string, int> taps;   ///< By the button's path, without its numbers.
        std::map<std::string, int> pages;  ///< The steps that began with this page showing.
        int waysHome = 0;
    };
    /// Hears of each action before it is taken.
    using Trace = std::function<void(const std::string& action)>;

    Monkey(Driver& game, Dice& dice, Tally& tally, Trace trace = {});

    /// One action and the wait after it. Throws when a check fails.
    void Step();
    /// Has one of the services fail, stall or answer late. It needs no scene.
    void DisturbService();
    /// Throws if the screen is one that cannot be left.
    void GoHome();

private:
    void ChangeMood();
    void Note(const std::string& action) const;
    std::optional<engine::Vec2> Aim();

    void TapButton();
    void TapAnywhere();
    void TapBurst();
    void Drag();
    void HoldButton();
    void PlayCard();
    void PlayWell();
    void TypeText();
    void Idle();
    void Stutter();
    void LeaveApp();
    void JumpClock();
    void HealServices();
    void FillOrFreeDisk();

    Driver& game_;
    Dice& dice_;
    Tally& tally_;
    Trace trace_;
    /// This run's own count, so that a seed plays the same whatever ran before it.
    std::map<std::string, int> taps_;
    float frameSeconds_ = Driver::kFrameSeconds;
    float longestWait_ = 1;
    std::optional<FullDisk> fullDisk_;
};
