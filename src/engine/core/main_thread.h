#pragma once

#include <functional>

namespace engine {

/// Runs `task` on the main thread at the start of the next frame, in call order. Any thread may call it.
void Post(std::function<void()> task);

/// For the engine.
void RunPostedTasks();
void DropPostedTasks();

}  // namespace engine
