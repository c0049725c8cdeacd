/*
 * Holds one line of editable text and keeps track of which field has the focus. The focus is a
 * single global handle, so at most one field is edited at a time. Each change of text or focus
 * goes through Show, which brings the label, caret and placeholder up to date.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/layout/attributes.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

struct Focus {
    Handle<InputField> field;
};

}  // namespace

void InputField::Load(Attributes& attributes) {
    Button::Load(attributes);
    attributes.Read("label", labelPath_);
    attributes.Read("placeholder", placeholderPath_);
    attributes.Read("text", text_);
    attributes.Read("max-length", maxLength);
    attributes.Read("secret", secret_);
}

InputField* InputField::Focused() {
    return Global<Focus>().field.Get();
}

void InputField::SetText(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    // Filtering comes before the cut, so dropped characters do not use up the limit. Working on
    // decoded letters keeps the cut from splitting a UTF-8 sequence.
    std::erase_if(letters, [](char32_t letter) { return letter < ' ' || letter == 0x7F; });
    std::string accepted = EncodeUtf8(letters.substr(0, maxLength));
    if (accepted == text_) return;
    text_ = accepted;
    Show();
    // Listeners get the local copy, which stays as it is even if one of them sets the text again.
    onChanged.Raise(accepted);
}

void InputField::EraseLast() {
    const std::u32string letters = DecodeUtf8(text_);
    if (!letters.empty()) SetText(EncodeUtf8(letters.substr(0, letters.size() - 1)));
}

void InputField::BeginEditing() {
    // The old field must end while it still has the focus, or its EndEditing would return without
    // raising onEndEdit.
    if (Focused() && Focused() != this) Focused()->EndEditing();
    Global<Focus>().field = this;
    Show();
}

void InputField::EndEditing() {
    if (Focused() != this) return;
    Global<Focus>().field = {};
    Show();
    onEndEdit.Raise(std::string(text_));
}

void InputField::OnDisable() {
    Button::OnDisable();
    if (Focused() != this) return;
    // Drops the focus without raising onEndEdit, unlike EndEditing.
    Global<Focus>().field = {};
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (WouldAnswer()) BeginEditing();
}

void InputField::Show() {
    Text& label = GetNode().Get<Text>(labelPath_);
    // A secret shows one bullet for each decoded letter, not for each byte.
    label.SetText(secret_ ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), U'•')) : text_);
    label.caret = Focused() == this;
    if (!placeholderPath_.empty()) GetNode().At(placeholderPath_).SetActive(text_.empty() && !label.caret);
}

}  // namespace engine
