/*
 * Holds the node tree and the builders of named scenes, and runs the passes that call into
 * components. Enlist puts a component on three lists of handles, and Update, LateUpdate and
 * StartNewcomers walk them through Visit, which also thins them. Update starts newcomers before it
 * updates anything. Nodes queued in doomed_ are destroyed by DestroyDoomed, while the objects in
 * dead_ keep their memory until FreeDead.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

/// Calls every running component that is on the list now, then drops those that are gone or `finished`.
template <class Call, class Finished>
void Visit(std::vector<Handle<Component>>& list, Call call, Finished finished) {
    // The count is fixed and the entry is looked up by index because a call may enlist components,
    // which can reallocate the list. Those wait for the next visit. Inactive components are passed
    // over but stay listed.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->IsActiveAndEnabled()) Guarded([&] { call(*component); });
    }
    std::erase_if(list, [&](const Handle<Component>& entry) { return !entry || finished(*entry); });
}

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.OwnedChildren()) count += CountNodes(*child);
    return count;
}

}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("Scene")) {
    root_->activeInScene_ = true;
    root_->placement.sizeDelta = Screen::kDesignSize;
}

Scene::~Scene() = default;

Scene& Scene::Get() {
    return Global<Scene>();
}

Node& Scene::Root() {
    return *Get().root_;
}

void Scene::Define(std::string name, std::function<void()> build) {
    Get().builders_[std::move(name)] = std::move(build);
}

void Scene::Load(const std::string& name) {
    Scene& scene = Get();
    const auto builder = scene.builders_.find(name);
    // The name is checked before anything is destroyed, so an unknown one leaves the current scene
    // standing.
    if (builder == scene.builders_.end()) throw std::invalid_argument("there is no scene named " + name);
    scene.DestroyUnkept();
    scene.activeName_ = name;
    builder->second();
}

void Scene::Unload(const std::string& name) {
    if (name != ActiveName()) return;
    Get().DestroyUnkept();
    Get().activeName_.clear();
}

const std::string& Scene::ActiveName() {
    return Get().activeName_;
}

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const auto& [name, build] : Get().builders_) names.push_back(name);
    return names;
}

void Scene::KeepAcrossScenes(Node& node) {
    // Handles of nodes that are gone are dropped here, so the list does not grow with every scene.
    std::erase_if(Get().kept_, [](const Handle<Node>& kept) { return !kept; });
    Get().kept_.emplace_back(node);
}

int Scene::NodeCount() {
    return CountNodes(Root()) - 1;
}

void Scene::Enlist(Component& component) {
    starting_.emplace_back(component);
    updating_.emplace_back(component);
    updatingLate_.emplace_back(component);
}

void Scene::StartNewcomers() {
    const auto start = [](Component& component) {
        // The mark is set before the call, so a component whose Start throws is not started again.
        component.started_ = true;
        component.Start();
    };
    Visit(starting_, start, [](const Component& component) { return component.started_; });
}

void Scene::Update(float deltaTime) {
    StartNewcomers();
    const auto update = [deltaTime](Component& component) {
        // A component enlisted by another one's Start is already on this list but has not started.
        // It is skipped and stays listed, to be started in the next Update.
        if (component.started_) component.Update(deltaTime);
    };
    Visit(updating_, update, [](const Component& component) { return !component.updates_; });
}

void Scene::LateUpdate() {
    Visit(
        updatingLate_, [](Component& component) { component.LateUpdate(); },
        [](const Component& component) { return !component.updatesLate_; });
}

void Scene::Pause(bool paused) {
    std::vector<Component*> components;
    root_->CollectComponents(components);
    for (Component* component : components) {
        // Activity is asked at each turn, so a component switched off by an earlier OnPause is
        // skipped.
        if (component->IsActiveAndEnabled()) Guarded([&] { component->OnPause(paused); });
    }
}

void Scene::DestroyDoomed() {
    while (!doomed_.empty()) {
        // The list is taken out first because Destroy may doom further nodes. They land in the
        // emptied member and are handled in the next round.
        for (const Handle<Node>& node : std::exchange(doomed_, {})) {
            if (node) node->Destroy();
        }
    }
}

void Scene::FreeDead() {
    // A destructor may destroy further nodes.
    while (!dead_.empty()) std::exchange(dead_, {}).clear();
}

void Scene::DestroyAll() {
    while (root_->ChildCount() > 0) root_->Child(0).Destroy();
    FreeDead();
}

void Scene::DestroyUnkept() {
    for (Node* top : root_->Children()) {
        // One kept node deep in a branch saves the whole branch, up to its top node.
        const auto keepsTop = [top](const Handle<Node>& kept) { return kept && kept->IsInside(*top); };
        if (std::ranges::none_of(kept_, keepsTop)) top->Destroy();
    }
}

}  // namespace engine
