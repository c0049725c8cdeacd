/*
 * Builds the controls of the developer console and keeps them in step with the elements that show
 * them. A task owns its controls as plain data; a window hands each one an element through
 * SetControl, which binds it and runs the InitControl of the concrete label, button or drop-down.
 * A refresh travels from the window data through the task to the control and runs the same
 * InitControl again, so that method has to cope with an element it has already filled. Texts and
 * lists come from callbacks that are read at that moment, not when the control is appended.
 */
#include "devtools/console/cheat_task.h"

#include <algorithm>
#include <utility>

#include "core/log/game_log.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace OrloFramework {
namespace {

class CheatLabel : public CheatObject {
public:
    explicit CheatLabel(CheatTask::TextGetter onInit) : CheatObject(EType::Label), _onInit(std::move(onInit)) {}

private:
    void InitControl(Node& control) override { control.Get<Text>("_title").SetText(_onInit()); }

    CheatTask::TextGetter _onInit;
};

class CheatButton : public CheatObject {
public:
    CheatButton(std::string title, CheatTask::Action onClick)
        : CheatObject(EType::Button), _title(std::move(title)), _onCallBack(std::move(onClick)) {}

private:
    void InitControl(Node& control) override {
        control.Get<Text>("_title").SetText(_title);
        auto& onClick = control.Get<engine::Button>().onClick;
        // InitControl may run many times on one element. Without the clearing, each refresh would
        // add a handler, and one click would run the action several times.
        onClick.Clear();
        // Task is still null in the constructor and is set by AddCheatObject, so it is read at the
        // click and not captured here.
        if (_onCallBack) onClick.Add(*this, [this] { _onCallBack(*Task); });
    }

    std::string _title;
    CheatTask::Action _onCallBack;
};

class CheatDropDown : public CheatObject {
public:
    CheatDropDown(CheatTask::ListGetter list, CheatTask::TextGetter current, std::function<void(int)> onChange)
        : CheatObject(EType::DropDown),
          _onListInit(std::move(list)),
          _onCurrentSelection(std::move(current)),
          _onValueChange(std::move(onChange)) {}

private:
    void InitControl(Node& control) override {
        const std::vector<std::string> options = _onListInit();
        // Searches from the end, so the last of several equal options wins. With options A, B, A
        // and the current text A, the distance to rend is 3 and the index 2. Without a match the
        // distance is 0, and max lifts the -1 to 0, the first option.
        const auto last = std::find(options.rbegin(), options.rend(), _onCurrentSelection());
        _currentSelection = std::max(0, static_cast<int>(options.rend() - last) - 1);

        auto& dropdown = control.Get<Dropdown>();
        // The handler comes off before the options and the value are written and goes back on
        // last, so that filling the element is not taken for a choice.
        dropdown.onChanged.Clear();
        dropdown.SetOptions(options);
        dropdown.SetValue(_currentSelection);
        dropdown.onChanged.Add(*this, [this](int selection) { OnValueChange(selection); });
    }

    void OnValueChange(int selection) {
        // Stores the new index and compares it with the old one, so choosing the entry that is
        // already selected does not reach the callback.
        if (std::exchange(_currentSelection, selection) != selection && _onValueChange) _onValueChange(selection);
    }

    CheatTask::ListGetter _onListInit;
    CheatTask::TextGetter _onCurrentSelection;
    std::function<void(int)> _onValueChange;
    int _currentSelection = 0;
};

}  // namespace

CheatTask& CheatWindowData::AddTask(const std::string& category, const std::string& taskTitle) {
    CheatTask& task = _taskDict[category][taskTitle];
    // The task keeps the address of this object, which therefore has to stay in place once it has
    // tasks.
    task.ParentWindowData = this;
    return task;
}

std::vector<std::string> CheatWindowData::GetCategory() const {
    std::vector<std::string> categories;
    for (const auto& entry : _taskDict) categories.push_back(entry.first);
    return categories;
}

void CheatWindowData::RefreshControl(const std::string& category) const {
    const Tasks* tasks = GetCategoryContent(category);
    if (!tasks) return;
    for (const auto& [title, task] : *tasks) task.RefreshControl();
}

}  // namespace OrloFramework

void CheatObject::SetControl(Node& control) {
    _control = control;
    RefreshControl();
}

void CheatObject::RefreshControl() {
    // The handle is empty until the first SetControl, so refreshing a control that was never shown
    // does nothing.
    if (_control) InitControl(*_control);
}

CheatTask& CheatTask::AppendLabel(TextGetter onInit) {
    // InitControl calls the getter untested, and an empty std::function throws. Such a label is
    // logged and left out, and the chain goes on.
    if (onInit) return AddCheatObject(std::make_unique<OrloFramework::CheatLabel>(std::move(onInit)));
    OrloFramework::GameLogExtension::LogError(*this, "AppendLabel Failed");
    return *this;
}

CheatTask& CheatTask::AppendButton(std::string title, Action onClick) {
    return AddCheatObject(std::make_unique<OrloFramework::CheatButton>(std::move(title), std::move(onClick)));
}

// Both getters must be callable, as InitControl calls them untested; onValueChange may be empty.
CheatTask& CheatTask::AppendDropDown(ListGetter onListInit, TextGetter onCurrentSelection,
                                     std::function<void(int)> onValueChange) {
    return AddCheatObject(std::make_unique<OrloFramework::CheatDropDown>(
        std::move(onListInit), std::move(onCurrentSelection), std::move(onValueChange)));
}

CheatTask& CheatTask::AddCheatObject(std::unique_ptr<CheatObject> obj) {
    // The object must not be null, as it is dereferenced at once. It keeps the address of this
    // task, so a task must not move once it has controls.
    CheatObjList.emplace_back(std::move(obj))->Task = this;
    return *this;
}

void CheatTask::RefreshControl() const {
    for (const auto& control : CheatObjList) control->RefreshControl();
}
