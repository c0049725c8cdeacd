#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Button;
}

/// Finds the parts of a page by the paths that they had when it was built, and wires its controls.
/// A path that the layout does not have throws.
class UICtrl : public engine::Object {
public:
    using TextListener = std::function<void(const std::string&)>;

    /// Of siblings with one name, only the first and its subtree are bound.
    void InitCom(const engine::Node& go);

    engine::Node& At(std::string_view path) const;

    template <class T>
    T& Get(std::string_view path) const {
        return At(path).Get<T>();
    }

    /// Points a handle at the node there, or at its component of the handle's type.
    template <class T>
    void Bind(engine::Handle<T>& part, std::string_view path) const {
        part = Get<T>(path);
    }
    void Bind(engine::Handle<engine::Node>& part, std::string_view path) const { part = At(path); }

    /// A click sounds if `isPlay`, blocks the button for a moment, and then calls back.
    void add_button_listener(std::string_view view_name, std::function<void()> onclick, bool isPlay = true);
    /// Either listener may be empty.
    void add_Input_listener(std::string_view view_name, TextListener onclickChanged, TextListener onclickEnd);
    void add_toggle_listener(std::string_view view_name, std::function<void(bool)> on_value_changle);

    /// Keeps the button from answering for half a second. It leaves `interactable` to the page.
    static void ButtonNotLoopClick(engine::Button& btn);

private:
    void load_all_object(const engine::Node& root, const std::string& path);

    std::map<std::string, engine::Handle<engine::Node>, std::less<>> view;
};
