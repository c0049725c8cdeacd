#pragma once

/// Opens the developer's card-library page.
void ShowGameConfigView();
