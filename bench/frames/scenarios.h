#pragma once

#include <map>
#include <string>
#include <string_view>

/// What one measurement printed: a number for each name.
using Results = std::map<std::string, double>;

/// Each runs in a process of its own, so that its start and its memory are its own.
Results MeasureBusiestLevel();
Results MeasureRedRain();
Results MeasureIsland();
/// The first show of each page that the island's buttons open: the slowest frame of our own, by the page's name, and
/// the time until every picture was drawn, by its name with this suffix.
inline constexpr std::string_view kShownSuffix = ".shown";
Results MeasureFirstPages();
/// Visits the nine islands, for the peak memory of the process.
Results VisitAllIslands();
/// Opens the game and draws its first frame; the caller times the process.
Results OpenGame();
/// Runs the game's own main loop with the window minimised, until it is killed.
[[noreturn]] void IdleMinimised();

Results MeasureBareLoop();
Results OpenBareLoop();
