#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace engine {

/// One line of text. A tap starts the editing; Enter or a tap elsewhere ends it.
class InputField : public Button {
public:
    void Load(Attributes& attributes) override;

    /// The field that is being edited, or null.
    static InputField* Focused();

    const std::string& GetText() const { return text_; }
    /// Drops control characters and what exceeds `maxLength`. Raises `onChanged` if that is a change.
    void SetText(std::string_view text);
    void EraseLast();
    void BeginEditing();
    void EndEditing();

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onEndEdit;
    /// In characters.
    int maxLength = 200;

private:
    void Awake() override { Show(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Show();

    std::string text_;
    std::string labelPath_;
    std::string placeholderPath_;
    bool secret_ = false;
};

}  // namespace engine
