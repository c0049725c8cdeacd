#pragma once

#include <string>
#include <vector>

#include "driver/lib/driver.h"

/// Plays all that lies between two levels by taps, as a player would: it follows the tutorial, collects gifts, plays
/// the treasure game and closes what pops up. An operation that gets stuck throws, and names the pages that show.
class IslandWalker {
public:
    /// What it has come across, in order. Walkers of one journey can share it across restarts.
    struct Diary {
        std::vector<std::string> pages;  ///< Each time that one has come up during a walk.
        std::vector<int> guideSteps;     ///< Those that the guide page has shown it.
    };

    IslandWalker(Driver& game, Diary& diary) : game_(game), diary_(diary) {}

    /// From the island or a result page, until the start page waits or a level has started by itself.
    void WalkToStartPage();
    /// The same, and on until the level shows.
    void StartNextLevel();
    /// From the island or a result page, until the island is at rest with nothing over it.
    void WalkToIsland();
    /// Does what the guide page asks for. False if it does not show.
    bool FollowTutorial();

private:
    using Buttons = std::initializer_list<std::string_view>;

    /// Answers pages, and taps any of `extra` too, until `arrived`. `whenIdle` runs when nothing has wanted a tap for
    /// a while.
    void Walk(const std::function<bool()>& arrived, const std::function<void()>& whenIdle, Buttons extra = {});
    void NoteNewPages();
    bool AnswerPage();
    void TapPlayerMarker();
    bool TryTap(std::string_view target);
    bool TryTap(const engine::Node* button);
    bool IsInLevel() const;

    Driver& game_;
    Diary& diary_;
    std::vector<std::string> lastPages_;
};
