#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/util/multi_key_dictionary.h"
#include "engine/scene/node.h"

class CheatTask;
class CheatWindowUIBase;

namespace OrloFramework {
class CheatWindowData;
}

/// A control of the console. It outlives the elements that show it, and is bound to each new one.
class CheatObject : public engine::Object {
public:
    enum class EType { None, Label, Button, Input, Slider, DropDown, Toggle };

    explicit CheatObject(EType type) : Type(type) {}

    void SetControl(engine::Node& control);
    void RefreshControl();

    const EType Type;
    CheatTask* Task = nullptr;

private:
    /// Writes the control's state into the element.
    virtual void InitControl(engine::Node& control) = 0;

    engine::Handle<engine::Node> _control;
};

/// One row of the console. Each append returns the task, so that calls chain.
class CheatTask {
public:
    using TextGetter = std::function<std::string()>;
    using ListGetter = std::function<std::vector<std::string>()>;
    using Action = std::function<void(CheatTask&)>;

    CheatTask& AppendLabel(TextGetter onInit);
    CheatTask& AppendButton(std::string title, Action onClick);
    CheatTask& AppendDropDown(ListGetter onListInit, TextGetter onCurrentSelection,
                              std::function<void(int)> onValueChange);
    CheatTask& AddCheatObject(std::unique_ptr<CheatObject> obj);
    void RefreshControl() const;

    OrloFramework::CheatWindowData* ParentWindowData = nullptr;
    std::vector<std::unique_ptr<CheatObject>> CheatObjList;
};

namespace OrloFramework {

/// The tasks of one window, by category and title, each in the order of their first mention.
class CheatWindowData {
public:
    using Tasks = OrderedMap<std::string, CheatTask>;

    /// The same pair gives the same task.
    CheatTask& AddTask(const std::string& category, const std::string& taskTitle);
    std::vector<std::string> GetCategory() const;
    /// Null when there is no such category.
    const Tasks* GetCategoryContent(const std::string& category) const { return _taskDict.Find(category); }
    /// Has the category's controls read their values again.
    void RefreshControl(const std::string& category) const;

    /// The window that shows it.
    engine::Handle<CheatWindowUIBase> CheatWindowUI;

private:
    MultiKeyDictionary<std::string, std::string, CheatTask> _taskDict;
};

}  // namespace OrloFramework
