/*
 * Shows a console window from the task data that the controller holds under the window's name.
 * InitWindow stores that name first, because WindowData looks the data up by it, then makes the
 * category buttons and picks a category. SetCategory records the choice and calls the virtual
 * RefreshCurrentCategory, in which the main window rebuilds its rows and binds each control to a
 * fresh copy of its template. The last category is kept outside the window, in a shared map.
 */
#include "devtools/console/cheat_window.h"

#include <array>

#include "devtools/console/cheat_controller.h"
#include "engine/widgets/arrangement.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;
using OrloFramework::CheatController;

namespace {

constexpr Color COLOR_CATEGORY_LIGHT{186 / 255.f, 252 / 255.f, 1};
constexpr Color COLOR_CATEGORY_DARK{39 / 255.f, 201 / 255.f, 1};
constexpr std::string_view kTaskParent = "Tasks/Viewport/Content";

/// Each window's last category.
auto& sCategorySave() {
    struct Saved {
        std::map<std::string, std::string> categories;
    };
    return Global<Saved>().categories;
}

Node& CopyTemplate(const Node& window, std::string_view name, Node& parent) {
    return window.At("Templates").At(name).CopyTo(parent);
}

}  // namespace

void CheatWindowUIBase::InitWindow(const std::string& windowName) {
    CurrentWindow = windowName;
    WindowData().CheatWindowUI = this;
    const std::vector<std::string> categories = WindowData().GetCategory();
    for (const std::string& category : categories) {
        Node& button = CopyTemplate(GetNode(), "Category", GetNode().At("Categories"));
        button.SetName(category);
        button.Get<Text>("_text").SetText(category);
        // The name is captured by value, as the local list is gone by the time of a click.
        button.Get<Button>().onClick.Add(*this, [this, category] { SetCategory(category); });
        CategoryButtonDict[category] = button;
    }
    const auto saved = sCategorySave().find(windowName);
    if (saved != sCategorySave().end()) return SetCategory(saved->second);
    if (!categories.empty()) SetCategory(categories.front());
}

void CheatWindowUIBase::SetCategory(const std::string& category) {
    // Picking the current category again does not rebuild its rows; RefreshCurrentCategory does
    // that.
    if (category == CurrentCategory) return;
    // Set before the refresh, which reads CurrentCategory to find its tasks.
    sCategorySave()[CurrentWindow] = CurrentCategory = category;
    RefreshCurrentCategory();
    for (const auto& [name, button] : CategoryButtonDict) {
        button->Get<Image>("_bg").color = name == CurrentCategory ? COLOR_CATEGORY_LIGHT : COLOR_CATEGORY_DARK;
    }
}

void CheatWindowUIBase::Start() {
    // The window's name is read at the click, so this may run before InitWindow has set it.
    GetNode().Get<Button>("ButtonClose").onClick.Add(*this, [this] {
        CheatController::Instance().CloseWindow(CurrentWindow);
    });
}

OrloFramework::CheatWindowData& CheatWindowUIBase::WindowData() const {
    return CheatController::Instance().GetWindow(CurrentWindow);
}

namespace OrloFramework {

void MainWindowUI::Start() {
    CheatWindowUIBase::Start();
    GetNode().Get<Grid>(kTaskParent).cell.x = GetNode().Parent()->Size().x;
}

void MainWindowUI::RefreshCurrentCategory() {
    Node& rows = GetNode().At(kTaskParent);
    // The old rows go before the lookup, so an unknown category leaves an empty list and not the
    // rows of the previous one.
    rows.DestroyChildren();
    const auto* tasks = WindowData().GetCategoryContent(CurrentCategory);
    if (!tasks) return;
    for (const auto& [title, task] : *tasks) {
        Node& row = CopyTemplate(GetNode(), "Task", rows);
        row.SetName(title);
        // Only rows with an even index show their background, which stripes the list.
        row.At("_bg").SetActive(row.SiblingIndex() % 2 == 0);
        row.Get<Text>("_title").SetText(title);
        FillRow(row, task);
    }
}

void MainWindowUI::FillRow(Node& row, const CheatTask& task) const {
    // The order must match CheatObject::EType, whose value is the index here: DropDown is 5 and
    // picks the sixth name. For a type without a name, at() throws std::out_of_range.
    constexpr std::array kTemplates{"None", "Label", "Button", "Input", "Slider", "DropDown", "Toggle"};
    for (const auto& control : task.CheatObjList) {
        const char* name = kTemplates.at(static_cast<int>(control->Type));
        control->SetControl(CopyTemplate(GetNode(), name, row.At("CheatObjects")));
    }
}

}  // namespace OrloFramework
