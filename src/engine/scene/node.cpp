/*
 * Keeps the scene tree: who owns whom, who is active and who is ending. Nodes join and leave
 * parents through Adopt and Detach; AddChild, CopyTo and SetParent follow with UpdateActive, which
 * brings the cached active flags in line and tells the components. Component callbacks run from a
 * list gathered beforehand, so they may change the tree meanwhile. Destroyed nodes move to the
 * scene's dead list instead of being freed on the spot.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/core/global.h"
#include "engine/core/type_name.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct NodeIds {
    int next = 1;
};

}  // namespace

Node::Node(std::string name) : name_(std::move(name)), id_(Global<NodeIds>().next++) {}

Node::~Node() = default;

Node& Node::Create(std::string name) {
    return Scene::Root().AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    child.UpdateActive();
    return child;
}

Node& Node::CopyTo(Node& parent) const {
    // The copy is complete before it is adopted, so a node can even be copied under itself.
    Node& copy = parent.Adopt(Copy());
    // Sets the flags but runs no OnEnable, since no twin is awake yet. Wake then calls Awake and
    // OnEnable for each, with the whole copy in place.
    copy.UpdateActive();
    std::vector<Component*> components;
    copy.CollectComponents(components);
    for (Component* component : components) component->Wake();
    return copy;
}

std::unique_ptr<Node> Node::Copy() const {
    auto copy = std::make_unique<Node>(name_);
    copy->placement = placement;
    copy->active_ = active_;
    for (const auto& component : components_) {
        if (!component->copy_) continue;
        Component& twin = *copy->components_.emplace_back(component->copy_(*component));
        twin.node_ = copy.get();
        // Cleared so that Wake does its work on the twin, whatever state the source was in.
        twin.awake_ = twin.running_ = twin.started_ = false;
    }
    for (const auto& child : children_) copy->Adopt(child->Copy());
    return copy;
}

void Node::Destroy() {
    if (ending_ || !parent_) return;
    // The whole subtree is marked before any callback runs, so a nested Destroy in it returns
    // early and SetParent refuses it as a parent. The callbacks still find the tree whole; only
    // then do the objects end and leave.
    MarkEnding();
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) component->NotifyDestroy();
    EndSubtree();
    Scene::Get().dead_.push_back(Detach());
}

void Node::DestroyLater() {
    Scene::Get().doomed_.emplace_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::MarkEnding() {
    ending_ = true;
    for (const auto& child : children_) child->MarkEnding();
}

void Node::EndSubtree() {
    EndLife();
    // Set directly, without UpdateRunning: NotifyDestroy has already run OnDisable where it was
    // due.
    activeInScene_ = false;
    for (const auto& component : components_) component->End();
    for (const auto& child : children_) child->EndSubtree();
}

std::string Node::Path() const {
    // The root's name is left out: below it, Menu/Panel/Button is the full path, or Panel/Button
    // if Panel has a PageRoot.
    const bool startsHere = !parent_ || !parent_->parent_ || TryGet<PageRoot>();
    return startsHere ? name_ : parent_->Path() + "/" + name_;
}

void Node::SetActive(bool active) {
    active_ = active;
    UpdateActive();
}

void Node::UpdateActive() {
    // Every flag is right before the first callback runs, since a callback may change the tree.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->UpdateRunning();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = active_ && parent_ && parent_->activeInScene_;
    // An unchanged flag ends the walk, since the flags below depend on nothing else that changed.
    if (activeInScene_ == active) return;
    activeInScene_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::SetParent(Node& parent, Keep keep) {
    if (ending_) return;
    if (parent.ending_ || parent.IsInside(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), parent.Path()));
    }
    // Both are read before Detach, which clears the parent that they are computed from.
    const Transform world = WorldTransform();
    const Vec2 size = Size();
    parent.Adopt(Detach());
    if (keep == Keep::World) {
        // World is the parent's map times the local one, so the parent's inverse leaves the local
        // map.
        const Transform local = parent.WorldTransform().Inverse() * world;
        placement.scale = local.Scale();
        // Turning by an angle takes the y axis to (-sin, cos), so a y axis of (-1, 0) gives 90
        // degrees.
        placement.angle = glm::degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
        // A negative determinant means a mirror image. The flip goes into x, because the angle was
        // read from the y axis.
        if (local.Determinant() < 0) placement.scale.x *= -1;
        SetSize(size);
        SetPosition(local.origin);
    }
    UpdateActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    // Clamped, so BringToFront can pass the largest int to mean the last place.
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Only the nodes between the two places shift by one. In A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const std::string_view name = path.substr(0, path.find('/'));
    const auto child = std::ranges::find_if(children_, [&](const auto& node) { return node->name_ == name; });
    // Skips the name and its slash: "a/b" goes on with "b", while "a" goes on with "", which
    // returns the child itself. Only the first child of that name is followed, even if a later
    // namesake has the rest of the path.
    return child == children_.end() ? nullptr : (*child)->Find(path.substr(std::min(name.size() + 1, path.size())));
}

Node& Node::At(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw std::out_of_range(fmt::format("{} has no node {}", Path(), path));
    return *node;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // Must come before Wake, whose callbacks and active check use the node.
    attached.node_ = this;
    attached.Wake();
    return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken out first, so the erase drops an empty pointer and not the node. Callers
    // make sure that there is a parent.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components_) all.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(all);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
