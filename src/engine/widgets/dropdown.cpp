/*
 * Shows the chosen option in a label and opens a list whose rows are copies of a template item. A
 * click switches between Open and Close, a press outside closes the list, and a click on a row
 * closes it and sets the value. rows_ is empty while the list is closed, which lets Update return
 * early.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/layout/attributes.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/text.h"

namespace engine {

void Dropdown::Load(Attributes& attributes) {
    Button::Load(attributes);
    labelPath_ = attributes.Require("label");
    listPath_ = attributes.Require("list");
    itemPath_ = attributes.Require("item");
    if (const auto options = attributes.Take("options")) {
        for (const std::string_view option : Split(*options, '|')) options_.emplace_back(option);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // An index that still fits is kept, even if its text is now another. Falling back to 0 does
    // not raise onChanged.
    if (value_ >= std::ssize(options_)) value_ = 0;
    // Open rows carry indices into the old options, so they have to go.
    Close();
    ShowValue();
}

void Dropdown::SetValue(int index) {
    if (index == value_ || index < 0 || index >= std::ssize(options_)) return;
    value_ = index;
    ShowValue();
    onChanged.Raise(index);
}

void Dropdown::Awake() {
    constexpr int kAboveEveryPage = 1000;
    Node& list = GetNode().At(listPath_);
    list.GetOrAdd<Canvas>().order = kAboveEveryPage;
    list.SetActive(false);
    ShowValue();
}

void Dropdown::Update(float) {
    if (rows_.empty() || !Input::WasPressedThisFrame()) return;
    const Node* hit = Input::HitTest(Input::PointerPosition());
    // A press within the dropdown is left to the click handlers. Closing here would destroy a row
    // before its click came, or let the click on an open dropdown open it again.
    if (!hit || !hit->IsInside(GetNode())) Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (WouldAnswer()) GetNode().At(listPath_).IsActiveSelf() ? Close() : Open();
}

void Dropdown::ShowValue() {
    GetNode().Get<Text>(labelPath_).SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Open() {
    const Node& item = GetNode().At(itemPath_);
    for (int index = 0; index < std::ssize(options_); ++index) {
        Node& row = item.CopyTo(*item.Parent());
        row.SetName("Item " + std::to_string(index));
        row.SetActive(true);
        row.Get<Text>("label").SetText(options_[index]);
        // The index is captured by value, as the loop variable is gone by the time of the click.
        // Closing comes first, so listeners of onChanged find the list shut.
        row.Get<Button>().onClick.Add(*this, [this, index] {
            Close();
            SetValue(index);
        });
        rows_.emplace_back(row);
    }
    GetNode().At(listPath_).SetActive(true);
}

void Dropdown::Close() {
    // Emptying rows_ first leaves no stale handles behind, and the check passes over rows that are
    // already gone.
    for (const Handle<Node>& row : std::exchange(rows_, {})) {
        if (row) row->Destroy();
    }
    GetNode().At(listPath_).SetActive(false);
}

}  // namespace engine
