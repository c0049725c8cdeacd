#pragma once

/// Makes the game's scenes known to the engine.
void DefineScenes();
