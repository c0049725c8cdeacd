#pragma once

#include <map>
#include <string>

#include "devtools/console/cheat_task.h"

/// A console window: a button for each category, and a close button.
class CheatWindowUIBase : public engine::Component {
public:
    /// Opens on the category that this window showed last.
    virtual void InitWindow(const std::string& windowName);
    /// Builds the rows again.
    virtual void RefreshCurrentCategory() {}
    void SetCategory(const std::string& category);

protected:
    void Start() override;
    OrloFramework::CheatWindowData& WindowData() const;

    std::string CurrentCategory;

private:
    std::string CurrentWindow;
    std::map<std::string, engine::Handle<engine::Node>> CategoryButtonDict;
};

namespace OrloFramework {

/// Shows a category's tasks as rows.
class MainWindowUI : public CheatWindowUIBase {
public:
    void RefreshCurrentCategory() override;

private:
    void Start() override;
    void FillRow(engine::Node& row, const CheatTask& task) const;
};

}  // namespace OrloFramework
