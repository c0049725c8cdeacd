/*
 * Builds a page from its layout, opens it with an animation and closes it again. The first Show
 * goes through Build, which makes the nodes, ties them to the page and calls Awake; later shows
 * reuse those nodes. Open then runs Active, Refresh and PageMgr::PopNode in that order. Hide ends
 * in Deactivate, at once or, for TweeloUpDown, after a slide. Overrides may close the page at
 * several of these steps, so its state is tested again between them.
 */
#include "ui/ui_page.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/log/debuger.h"
#include "core/resources/res_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/ui_root.h"

using namespace engine;

namespace {

// Building one of these pages plays no opening sound. They are matched by page name, so a renamed
// page has to be renamed here too.
constexpr std::array<std::string_view, 5> kSilentPages{"GameIsLandView", "GameView", "GameCloudView", "GameShopView",
                                                       "GameLoadingView"};
constexpr float kPopScale = 1.15f;
constexpr float kGrowSeconds = 0.12f;
constexpr float kSettleSeconds = 0.16f;
constexpr float kSlideSeconds = 0.16f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBackgroundInSeconds = 0.28f;
constexpr float kBackgroundOutSeconds = 0.25f;

Node& LayerFor(UIType type) {
    const UIRoot& root = UIRoot::Instance();
    switch (type) {
        case UIType::Normal: return *root.normalRoot;
        case UIType::Fixed: return *root.fixedRoot;
        case UIType::PopUp: return *root.popupRoot;
        case UIType::Mask: return *root.maskRoot;
        default: return Scene::Root();
    }
}

/// Grows a little too large and settles. `ease` is that of each of the two moves.
Tween Pop(Node& node, Ease ease) {
    return Sequence(node)
        .Append(node.ScaleTo(kPopScale, kGrowSeconds).Ease(ease))
        .Append(node.ScaleTo(1, kSettleSeconds).Ease(ease));
}

}  // namespace

/// Ties the page to its nodes: its life ends with theirs, and its memory is freed with theirs.
class UIPage::Host : public Component {
public:
    explicit Host(std::shared_ptr<UIPage> page) : page_(std::move(page)) {}

private:
    void OnDestroy() override { page_->EndLife(); }

    // Shared ownership keeps the page's memory until this component is freed, so EndLife runs on a
    // whole object.
    std::shared_ptr<UIPage> page_;
};

// During the closing slide the page still counts as active, because the flag and the node are
// switched off only in Deactivate.
bool UIPage::isActive() const {
    return isActived || (node_ && node_->IsActiveSelf());
}

// The arrays are indexed by enum value, so their order has to follow the enums in the header. A
// value past the end makes `at` throw.
std::string UIPage::ToString() const {
    constexpr std::array kTypes{"Normal", "Fixed", "PopUp", "Mask", "None"};
    constexpr std::array kModes{"DoNothing", "Tweelo", "TweeloUpDown", "TweeloScale", "TweeloFade", "TweeloFadeScale"};
    constexpr std::array kColliders{"None", "Normal", "WithBg"};
    return fmt::format(">Name:{},ID:-1,Type:{},ShowMode:{},Collider:{}", name, kTypes.at(static_cast<int>(type)),
                       kModes.at(static_cast<int>(mode)), kColliders.at(static_cast<int>(collider)));
}

void UIPage::Show() {
    if (node_ || Build(ResMgr::GetAssetCache<Layout>(uiPath))) Open();
}

void UIPage::Show(std::function<void()> callback) {
    const auto finish = WhileAlive(*this, [this, callback = std::move(callback)](const Layout* layout) {
        // Another show may have built the page while this one was loading, so the layout is used
        // only if there is still no node. If the build fails, the callback is not called.
        if (!node_ && !Build(layout)) return;
        Open();
        if (callback) callback();
    });
    const auto& loader = PageMgr::delegateAsyncLoadUI();
    if (loader && !node_) return loader(uiPath, finish);
    // A page that is already built passes null, which is harmless because `finish` then skips
    // Build.
    finish(node_ ? nullptr : ResMgr::GetAssetCache<Layout>(uiPath));
}

bool UIPage::Build(const Layout* layout) {
    LogInfo("name = " + name);
    LogInfo("uiPath = " + uiPath);
    if (!layout) {
        LogInfo(name + ".pattro is null");
        Debugger::LogError("[UI] Cant sync load your ui pattro.uiPath = " + uiPath);
        return false;
    }
    // This sets `node_`, which Awake and the rest of the build work on, so it has to come first.
    AnchorUIPivon(layout->Instantiate(LayerFor(type)));
    if (std::ranges::find(kSilentPages, name) == kSilentPages.end()) {
        SoundMgr::GetInstance().Play2DSound(AudioType::SOpenW);
    }
    Awake(*node_);
    // Awake may have destroyed the page's nodes, hence the test of `node_`. The result is IsAlive
    // for the same reason: it keeps Show from opening a page that has ended.
    if (const Node* bg = node_ ? node_->Find("bg") : nullptr) bgImg = bg->TryGet<Image>();
    return IsAlive();
}

void UIPage::AnchorUIPivon(Node& ui) {
    node_ = ui;
    ui.SetName(name);
    ui.GetOrAdd<PageRoot>();
    // From here on the nodes share ownership of the page. `shared_from_this` needs a page that a
    // shared pointer already owns.
    ui.Add<Host>(shared_from_this());
    canvasGroup = ui.GetOrAdd<Group>();
    Node* content = ui.Find("Content");
    m_ContentObj = content ? content : &ui;
    m_CurContentY = content ? content->AnchoredPosition().y : ui.WorldPosition().y;
}

void UIPage::Open() {
    OrloFramework::Analytics::SetCurrentScreen(name, name);
    Active();
    // Either step may have closed the page again.
    if (isActive()) Refresh();
    if (isActive()) PageMgr::PopNode(this);
}

void UIPage::Awake(Node& go) {
    InitCom(go);
}

void UIPage::Active() {
    node_->BringToFront();
    node_->SetActive(true);
    isActived = true;
    FadeBackground(0, 1, kBackgroundInSeconds);
    PlayOpenAnimation();
}

void UIPage::PlayOpenAnimation() {
    // Stops a closing slide that is still under way; its end would deactivate the page that has
    // just opened again.
    animation_.Kill();
    switch (mode) {
        case UIMode::DoNothing: break;
        case UIMode::Tweelo:
            m_ContentObj->SetScale(0);
            animation_ = Pop(*m_ContentObj, Ease::InOutSine);
            break;
        // With a resting height of 300 the content comes in from -300 to 300, and Hide sends it
        // back from 300 to -300.
        case UIMode::TweeloUpDown: animation_ = Slide(-m_CurContentY, m_CurContentY); break;
        case UIMode::TweeloScale: animation_ = Pop(*node_, Ease::OutQuad).Ease(Ease::InOutSine); break;
        case UIMode::TweeloFade:
            canvasGroup->alpha = 0;
            animation_ = canvasGroup->FadeTo(1, kFadeSeconds);
            break;
        case UIMode::TweeloFadeScale:
            canvasGroup->alpha = 0;
            // The fade starts together with the growth and takes the same 0.12 seconds, so the
            // page is opaque before it settles.
            animation_ =
                Pop(*node_, Ease::OutQuad).Insert(0, canvasGroup->FadeTo(1, kGrowSeconds)).Ease(Ease::InOutSine);
            break;
    }
}

// Event handlers go at once in every mode. With TweeloUpDown the node stays visible and the page
// data stays in place until the slide has ended.
void UIPage::Hide() {
    EventManager::RemoveAll(*this);
    FadeBackground(1, 0, kBackgroundOutSeconds);
    if (mode != UIMode::TweeloUpDown) return Deactivate();
    animation_.Kill();
    animation_ = Slide(m_CurContentY, -m_CurContentY).Then([this] { Deactivate(); });
}

void UIPage::Deactivate() {
    if (node_) node_->SetActive(false);
    m_data.clear();
    isActived = false;
}

Tween UIPage::Slide(float fromY, float toY) {
    const float x = m_ContentObj->AnchoredPosition().x;
    m_ContentObj->SetAnchoredPosition({x, fromY});
    return m_ContentObj->MoveAnchoredTo({x, toY}, kSlideSeconds).Ease(Ease::Linear);
}

// Works only for a page set to DoAlpha whose "bg" node has an image. The alpha jumps to `from`
// first, so a fade that cuts another short does not go on from the value reached.
void UIPage::FadeBackground(float from, float to, float seconds) {
    if (alphaBackground != UIAlphaBackground::DoAlpha || !bgImg) return;
    backgroundFade_.Kill();
    bgImg->color.a = from;
    backgroundFade_ = bgImg->FadeTo(to, seconds).Ease(Ease::Linear);
}

// An index past the end is reported as "nothing", a value of another type by its own type. The
// match is exact: a `const char*` stored where a `std::string` is wanted ends here too.
void UIPage::ThrowWrongData(std::size_t index, const std::type_info& wanted) const {
    const std::string found = index < m_data.size() ? TypeName(m_data[index].type()) : "nothing";
    throw std::invalid_argument(
        fmt::format("{} wants a {} as value {} of its data, but got {}", name, TypeName(wanted), index, found));
}
