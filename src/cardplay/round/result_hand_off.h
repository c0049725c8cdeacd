#pragma once

#include <memory>

struct GameResultData;

/// Opens the page that follows a win: the piggy bank's while that collects the player's gold, or else the result page.
void ShowWinPage(std::shared_ptr<GameResultData> result);
