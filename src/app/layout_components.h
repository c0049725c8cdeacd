#pragma once

/// Lets layouts carry the game's own components.
void RegisterLayoutComponents();
