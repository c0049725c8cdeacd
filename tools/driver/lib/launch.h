#pragma once

class Driver;

/// Starts the game and runs until the loading page has gone. Throws if it never does.
void LaunchGame(Driver& game);
