#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"

namespace engine {

/// Shows the chosen option, and on a tap the list of all, until the next tap anywhere.
class Dropdown : public Button {
public:
    void Load(Attributes& attributes) override;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Raises `onChanged` if that is a change.
    void SetValue(int index);

    Signal<int> onChanged;

private:
    void Awake() override;
    void Update(float deltaTime) override;
    void OnPointerClick(const PointerEvent& event) override;
    void ShowValue();
    void Open();
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    std::string labelPath_;
    std::string listPath_;
    std::string itemPath_;
    std::vector<Handle<Node>> rows_;
};

}  // namespace engine
