#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace platform {

/// Hears which of `Btn_Confirm` and `Btn_Cancel` closed a sheet.
using SheetClosed = std::function<void(bool confirmed)>;

/// Puts a layout of GUI/Sandbox over the whole game, as the page "Sandbox". Either button destroys it.
engine::Node& OpenSheet(std::string_view layout, SheetClosed closed);

/// A sheet with a title and a few paragraphs.
void OpenTextSheet(std::string title, std::string text, SheetClosed closed = {});

}  // namespace platform
