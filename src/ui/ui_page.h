#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/ui_ctrl.h"

namespace engine {
class Group;
class Image;
class Layout;
}  // namespace engine

/// The layer that a page lies in.
enum class UIType { Normal, Fixed, PopUp, Mask, None };
/// How it opens and closes.
enum class UIMode { DoNothing, Tweelo, TweeloUpDown, TweeloScale, TweeloFade, TweeloFadeScale };
enum class UICollider { None, Normal, WithBg };
enum class UIAlphaBackground { None, DoAlpha };

using PageData = std::vector<std::any>;

/// One screen or dialog. `PageMgr` makes, shows and closes it; its layout is the one named after its class.
/// It lives as long as its nodes, and so do its tweens, timers and listeners. Its memory outlasts the frame in which
/// they go, so it may close itself anywhere. An override of `Awake`, `Active` or `Hide` calls the base.
class UIPage : public UICtrl, public std::enable_shared_from_this<UIPage> {
public:
    UIPage(UIType type, UIMode mode, UICollider collider = UICollider::None)
        : type(type), mode(mode), collider(collider) {}
    UIPage(const UIPage&) = delete;

    const std::string& Name() const { return name; }
    /// The root of its layout. Throws before the first show.
    engine::Node& GetNode() const { return *node_; }
    bool isActive() const;
    /// Whether it goes on the back stack.
    bool CheckIfNeedBack() const { return type == UIType::Normal && mode != UIMode::DoNothing; }
    virtual std::string ToString() const;

    /// Once, when the layout has been built: the place to bind parts and wire buttons.
    virtual void Awake(engine::Node& go);
    /// After `Active`, and whenever the open page is shown with new data.
    virtual void Refresh() {}
    /// Every frame while it is open.
    virtual void Update(float /*deltaTime*/) {}
    /// It opens: the place to add event handlers.
    virtual void Active();
    /// It closes. The base drops the page data and removes all of the page's event handlers.
    virtual void Hide();

protected:
    bool HasData() const { return !m_data.empty(); }

    /// A value of the last show. Throws unless it is there and of exactly this type.
    template <class T>
    T Data(std::size_t index = 0) const {
        const T* value = index < m_data.size() ? std::any_cast<T>(&m_data[index]) : nullptr;
        if (!value) ThrowWrongData(index, typeid(T));
        return *value;
    }

    template <class T>
    T DataOr(std::size_t index, T fallback) const {
        return index < m_data.size() ? Data<T>(index) : fallback;
    }

    const UIType type;
    const UIMode mode;
    const UICollider collider;
    UIAlphaBackground alphaBackground = UIAlphaBackground::None;
    /// Left empty, it becomes the page folder and the page's name.
    std::string uiPath;
    PageData m_data;
    engine::Handle<engine::Group> canvasGroup;

private:
    friend class PageMgr;
    class Host;

    void Show();
    void Show(std::function<void()> callback);
    bool Build(const engine::Layout* layout);
    void AnchorUIPivon(engine::Node& ui);
    void Open();
    void PlayOpenAnimation();
    engine::Tween Slide(float fromY, float toY);
    void FadeBackground(float from, float to, float seconds);
    void Deactivate();
    [[noreturn]] void ThrowWrongData(std::size_t index, const std::type_info& wanted) const;

    std::string name;
    bool isActived = false;
    engine::Handle<engine::Node> node_;
    engine::Handle<engine::Image> bgImg;
    /// The child "Content", or else the page's own node.
    engine::Handle<engine::Node> m_ContentObj;
    float m_CurContentY = 0;
    engine::Tween animation_;
    engine::Tween backgroundFade_;
};
