/*
 * A button that changes between on and off at each click it answers.
 */
#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace engine {

class Toggle : public Button {
public:
    void Load(Attributes& attributes) override;

    bool IsOn() const { return on_; }
    /// Raises `onChanged` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Signal<bool> onChanged;

private:
    // Brings the nodes in line with the loaded state; SetOn would return early, as nothing
    // changed.
    void Awake() override { SetOnSilently(on_); }
    void OnPointerClick(const PointerEvent& event) override;

    bool on_ = false;
    std::string whenOnPath_;
    std::string whenOffPath_;
};

}  // namespace engine
