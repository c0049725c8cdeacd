/*
 * Acts on the running game by pointer and text, and reads back what is active in the scene.
 * Targets given as text go through `Find`, which takes a path, or `#` and an id; pixels are turned
 * into world coordinates before they reach `Input`. `Press`, `Move` and `Release` each run one
 * frame, so the game reacts to one before the next arrives. `Run` and `RunUntil` pass longer
 * stretches, and all of these advance through `RunFrames`.
 */
#include "driver/lib/driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/progress/records_json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/drawing_probe.h"
#include "engine/scene/canvas.h"
#include "engine/scene/drawing_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/window/window.h"

using namespace engine;

namespace {

/// The nodes at which paths start, in the scene's order.
void CollectPages(Node& node, std::vector<Node*>& pages) {
    // `IsActiveSelf` is enough, as the walk does not get past an inactive parent. It also stops at
    // a page, so a page inside another is not listed.
    if (!node.IsActiveSelf()) return;
    if (node.TryGet<PageRoot>()) return pages.push_back(&node);
    for (const auto& child : node.OwnedChildren()) CollectPages(*child, pages);
}

std::vector<Node*> ActivePages() {
    std::vector<Node*> pages;
    CollectPages(Scene::Root(), pages);
    // Stable, so pages whose canvases have the same order stay in the scene's order.
    std::ranges::stable_sort(pages, {}, [](const Node* page) {
        const auto* canvas = page->FindInParents<Canvas>();
        return canvas ? canvas->order : 0;
    });
    return pages;
}

/// Unlike `Node::Find`, it looks past an inactive or unsuitable node of the same name.
Node* FindActive(Node& node, std::string_view path) {
    const std::string& name = node.Name();
    if (!node.IsActiveSelf() || !path.starts_with(name)) return nullptr;
    if (path.size() == name.size()) return &node;
    // Keeps "Page" from matching "PageTwo/button", which starts with it as well. For "Page/button"
    // the children are then asked for "button".
    if (path[name.size()] != '/') return nullptr;
    for (const auto& child : node.OwnedChildren()) {
        if (Node* found = FindActive(*child, path.substr(name.size() + 1))) return found;
    }
    return nullptr;
}

nlohmann::json Describe(const PlacedNode& placed) {
    const Node& node = *placed.node;
    const Rect bounds = placed.toWorld.Bounds(placed.rect);
    // World y grows upwards and window y downwards, so the top edge is `max.y`.
    const Vec2 topLeft = Screen::WorldToWindow({bounds.min.x, bounds.max.y});
    const Vec2 size = bounds.Size() * Screen::WindowSize() / Screen::Size();
    // 12.3456 becomes 12.35. The result is a double, since a float widened later would show stray
    // digits in the JSON.
    const auto rounded = [](float pixels) { return std::round(static_cast<double>(pixels) * 100) / 100; };

    nlohmann::json entry{{"id", node.Id()},
                         {"parent", nullptr},
                         {"path", node.Path()},
                         {"rect", {rounded(topLeft.x), rounded(topLeft.y), rounded(size.x), rounded(size.y)}}};
    if (node.Parent() != &Scene::Root()) entry["parent"] = node.Parent()->Id();
    if (const auto* text = node.TryGet<Text>()) entry["text"] = text->GetText();
    if (const auto* image = node.TryGet<Image>(); image && image->IsEnabled() && image->GetSprite()) {
        entry["sprite"] = image->GetSprite()->path;
    }
    if (const auto* button = node.TryGet<Button>()) entry["button"] = button->WouldAnswer();
    return entry;
}

}  // namespace

Driver::Driver(Config config) : game_(std::move(config)) {}

Driver::~Driver() = default;

void Driver::Run(double seconds) {
    // The small deduction keeps a rounding error from costing a frame: 15.00001 gives 15 frames,
    // while 15.2 gives 16.
    RunFrames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-3)));
}

void Driver::RunFrames(int frames) {
    Engine& engine = game_.GetEngine();
    // In the background only the calendar goes on.
    for (int frame = 0; frame < frames; ++frame)
        engine.IsPaused() ? Skip(frameSeconds_) : engine.RunFrame(frameSeconds_);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the first frame and again after the last, so one that already
    // holds costs no time.
    for (int frame = 0; !condition(); ++frame) {
        if (static_cast<double>(frame) * frameSeconds_ >= limit) return false;
        RunFrames(1);
    }
    return true;
}

// Whatever lies on top at the node's centre takes the tap, so the path returned may be another
// node's.
std::string Driver::Tap(const Node& node) {
    return TapAt(CentreOf(node));
}

std::string Driver::TapAt(Vec2 pixel) {
    const Node* target = Input::PressTarget(Screen::WindowToWorld(pixel));
    // Copied before the press, since the game's reaction may destroy the target.
    std::string path = target ? target->Path() : "";
    Press(pixel);
    Release();
    return path;
}

void Driver::Press(Vec2 pixel) {
    Input::Press(Screen::WindowToWorld(pixel));
    RunFrames(1);
}

void Driver::Move(Vec2 pixel) {
    Input::Move(Screen::WindowToWorld(pixel));
    RunFrames(1);
}

void Driver::Release() {
    Input::Release();
    RunFrames(1);
}

void Driver::Type(std::string_view text) {
    const Handle<InputField> field = InputField::Focused();
    if (!field) throw std::runtime_error("no input field has the focus: tap one first");
    field->SetText(text);
    // The new text may set off code that destroys the field, hence the second look at the handle.
    if (field) field->EndEditing();
}

void Driver::Skip(double seconds) {
    // Moves the calendar alone; no frame runs, so the scene reacts only once frames follow.
    WallClock::Skip(seconds);
}

Node* Driver::Find(std::string_view target) const {
    if (target.starts_with('#')) {
        // Text that is no number leaves `id` empty, which equals no node's id, so nothing is
        // found.
        const auto id = Parse<int>(target.substr(1));
        for (const PlacedNode& placed : NodesInDrawingOrder(PlaceFor::HitTest)) {
            if (placed.node->Id() == id) return placed.node;
        }
        return nullptr;
    }
    std::vector<Node*> starts = Scene::Root().Children();
    CollectPages(Scene::Root(), starts);
    // Backwards, so that pages are tried before the scene's top nodes and the later of two pages
    // with the same path wins.
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        if (Node* found = FindActive(**start, target)) return found;
    }
    return nullptr;
}

Node& Driver::At(std::string_view target) const {
    Node* node = Find(target);
    if (!node) throw std::runtime_error("there is no active node " + std::string(target));
    return *node;
}

Vec2 Driver::CentreOf(const Node& node) {
    return Screen::WorldToWindow(node.WorldBounds().Centre());
}

bool Driver::CanTap(std::string_view target) const {
    const Node* node = Find(target);
    return node && CanTap(*node);
}

bool Driver::CanTap(const Node& node) {
    const auto* button = node.TryGet<Button>();
    // A press at the centre has to reach this very node, so a button that is covered there does
    // not count.
    return button && button->WouldAnswer() && Input::PressTarget(node.WorldBounds().Centre()) == &node;
}

std::string Driver::TextOf(std::string_view target) const {
    return At(target).Get<Text>().GetText();
}

std::vector<std::string> Driver::Pages() const {
    std::vector<std::string> names;
    for (const Node* page : ActivePages()) names.push_back(page->Name());
    return names;
}

bool Driver::Shows(std::string_view page) const {
    // A page counts while it is active, even if another one covers it.
    return std::ranges::count(Pages(), page) > 0;
}

nlohmann::json Driver::Tree(std::string_view target) const {
    const Node& top = target.empty() ? Scene::Root() : At(target);
    auto nodes = nlohmann::json::array();
    for (const PlacedNode& placed : NodesInDrawingOrder(PlaceFor::HitTest)) {
        if (placed.node->IsInside(top)) nodes.push_back(Describe(placed));
    }
    return nodes;
}

nlohmann::json Driver::Records() const {
    return RecordsAsJson();
}

std::vector<std::string> Driver::Errors() const {
    return Faults();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Created at the first shot and then kept, with the window size of that moment.
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.size = Screen::WindowSize(), .offscreen = true});
    window_->SavePicture(file);
}

DrawingProbe::Asked Driver::Drawn() {
    if (!probe_) probe_ = std::make_unique<DrawingProbe>();
    return probe_->Draw();
}
