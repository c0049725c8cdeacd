#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/singleton/singleton.h"
#include "devtools/console/cheat_task.h"

namespace OrloFramework {

class CheatController;

/// Registers the console's categories.
class ICheatHandler {
public:
    virtual ~ICheatHandler() = default;
    virtual void Init(CheatController& controller) = 0;
};

/// The developer console: windows of categories of tasks. Only the main window has a layout.
class CheatController : public Singleton<CheatController> {
public:
    static constexpr const char* kMainWindow = "Main";

    /// Once, and only in a debug build: puts the open button on the screen and registers the categories.
    void Initialize();
    /// Adds the log viewer, in a build that logs.
    void InitCheatLogReporter();

    CheatTask& AddMainTask(const std::string& category, const std::string& taskTitle) {
        return AddTask(kMainWindow, category, taskTitle);
    }
    CheatTask& AddTask(const std::string& windowName, const std::string& category, const std::string& taskTitle) {
        return GetWindow(windowName).AddTask(category, taskTitle);
    }
    CheatWindowData& GetWindow(const std::string& windowName) { return _windowDict[windowName]; }

    void ShowMainWindow() { ShowWindow(kMainWindow); }
    void ShowWindow(const std::string& windowName);
    void CloseWindow(const std::string& windowName);

private:
    std::unique_ptr<ICheatHandler> _handler;
    engine::Handle<engine::Node> _cheatRoot;
    std::map<std::string, CheatWindowData> _windowDict;
    std::map<std::string, engine::Handle<engine::Node>> _windowPanelDict;
};

}  // namespace OrloFramework
