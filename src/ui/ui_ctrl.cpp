/*
 * Indexes the node tree of a page by path and wires its controls through that index. InitCom fills
 * the map once, and At and the methods built on it only read it, so InitCom has to run before
 * them. Nodes added or renamed later are not in the index under their new paths.
 */
#include "ui/ui_ctrl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/log/debuger.h"
#include "core/sound/sound_mgr.h"
#include "core/timers/timer_mgr.h"
#include "engine/core/type_name.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"

using namespace engine;

namespace {

constexpr float kBlockSeconds = 0.5f;

}  // namespace

void UICtrl::InitCom(const Node& go) {
    load_all_object(go, "");
}

// The root's own name is not part of a key: a child "bg" with a child "TitleText" gives "bg" and
// "bg/TitleText".
void UICtrl::load_all_object(const Node& root, const std::string& path) {
    for (Node* child : root.Children()) {
        const std::string key = path + child->Name();
        if (view.try_emplace(key, child).second) load_all_object(*child, key + "/");
    }
}

Node& UICtrl::At(std::string_view path) const {
    const auto found = view.find(path);
    if (found == view.end()) throw std::out_of_range(fmt::format("{} has no part {}", TypeName(typeid(*this)), path));
    return *found->second;
}

// A path that is not in the index throws in At, while a node without a Button only logs a warning
// and stays unwired.
void UICtrl::add_button_listener(std::string_view view_name, std::function<void()> onclick, bool isPlay) {
    auto* button = At(view_name).TryGet<Button>();
    if (!button) return Debugger::LogWarning("UI_manager add_button_listener: not Button Component!");
    button->onClick.Add(*this, [button, onclick = std::move(onclick), isPlay] {
        if (isPlay) SoundMgr::GetInstance().Play2DSound(AudioType::SClickBtn);
        // The block is set before the callback runs, so the button is already blocked while the
        // callback works.
        ButtonNotLoopClick(*button);
        if (onclick) onclick();
    });
}

// A node without an InputField is passed over silently; only an unknown path throws.
void UICtrl::add_Input_listener(std::string_view view_name, TextListener onclickChanged, TextListener onclickEnd) {
    auto* field = At(view_name).TryGet<InputField>();
    if (field && onclickChanged) field->onChanged.Add(*this, std::move(onclickChanged));
    if (field && onclickEnd) field->onEndEdit.Add(*this, std::move(onclickEnd));
}

void UICtrl::add_toggle_listener(std::string_view view_name, std::function<void(bool)> on_value_changle) {
    if (auto* toggle = At(view_name).TryGet<Toggle>()) toggle->onChanged.Add(*this, std::move(on_value_changle));
}

void UICtrl::ButtonNotLoopClick(Button& btn) {
    btn.blocked = true;
    // With the node's id, so that buttons of one name do not share a timer.
    const auto key = fmt::format("{}{}#{}", TimerName::kButtonBlock, btn.GetNode().Name(), btn.GetNode().Id());
    TimerMgr::Instance().AddTimer(btn, key, kBlockSeconds, [&btn] { btn.blocked = false; });
}
