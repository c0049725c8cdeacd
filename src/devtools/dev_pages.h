#pragma once

/// Opens the developer's card-library page.
void ShowGameConfigView();
/// Opens the developer's debug page.
void ShowGameDebugView();
