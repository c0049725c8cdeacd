#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// Where a node's rectangle lies in its parent's.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};  ///< fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< fractions of its own: the point that it is placed, turned and scaled by
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{};  ///< added to the span between the anchors
    Vec2 scale{1, 1};
    float angle = 0;  ///< degrees, counter-clockwise

    static Placement Stretched() { return {.anchorMin{0, 0}, .anchorMax{1, 1}}; }
};

enum class Keep { Local, World };

/// A named rectangle in the scene. It owns its children and components; everything else holds a `Handle`.
/// World space is in screen units, y up, from the screen's centre. Children are drawn in order, over their parent.
class Node final : public Object {
public:
    explicit Node(std::string name);
    Node(const Node&) = delete;
    ~Node() override;

    /// A new node at the top of the scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);
    /// Copies this node, its subtree and their layout components (without listeners) under `parent`.
    Node& CopyTo(Node& parent) const;

    /// Ends the subtree at once: handles die and it leaves its parent. Its memory stays until the frame has ended.
    void Destroy();
    /// Destroys it when this frame's callbacks have run; until then it goes on working.
    void DestroyLater();
    void DestroyChildren();

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the page that it is on, or else from the top of the scene, joined by '/'.
    std::string Path() const;

    bool IsActiveSelf() const { return active_; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return activeInScene_; }
    void SetActive(bool active);

    /// Null only for the scene's root and a destroyed node.
    Node* Parent() const { return parent_; }
    /// Makes it the last child of `parent`, keeping either its own numbers or its place on the screen.
    void SetParent(Node& parent, Keep keep = Keep::Local);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// A copy of the list, so the loop may move or destroy children.
    std::vector<Node*> Children() const;
    /// For a loop that changes nothing.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The descendant at a '/'-separated path, active or not; null when there is none. "" is this node.
    Node* Find(std::string_view path) const;
    /// The same, but throws when there is none.
    Node& At(std::string_view path) const;

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The component of this node, or of the descendant at `path`; throws when there is none.
    template <class T>
    T& Get(std::string_view path = {}) const {
        const Node& node = At(path);
        T* found = node.TryGet<T>();
        if (!found) node.ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    /// The nearest one on this node or above it.
    template <class T>
    T* FindInParents() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    /// The first one on this node or below it, active or not.
    template <class T>
    T* FindInChildren() const {
        T* found = TryGet<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Placement placement;

    /// The local position: where its pivot lies from its parent's pivot, whatever the anchors.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { placement.anchoredPosition = position; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 scale) { placement.scale = scale; }
    void SetScale(float scale) { placement.scale = Vec2(scale); }
    float Angle() const { return placement.angle; }
    void SetAngle(float degrees) { placement.angle = degrees; }
    /// Its rectangle in its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The rectangle and the map into the parent's space, for a walk that knows the parent's rectangle already.
    std::pair<Rect, Transform> PlaceIn(const Rect& parentRect) const;

    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform() * localPoint; }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse() * worldPoint; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    bool ContainsWorldPoint(Vec2 point) const;

    // These tweens belong to the node and read their start at their first update. Positions are local.
    Tween MoveTo(Vec2 position, float seconds);
    Tween MoveXTo(float x, float seconds);
    Tween MoveYTo(float y, float seconds);
    Tween MoveAnchoredTo(Vec2 position, float seconds);
    Tween MoveWorldTo(Vec2 position, float seconds);
    Tween JumpTo(Vec2 position, float height, int jumps, float seconds);
    /// At an even speed along a Catmull-Rom curve from where it is through `points`.
    Tween MoveAlong(std::vector<Vec2> points, float seconds);
    Tween SizeTo(Vec2 size, float seconds);
    Tween ScaleTo(Vec2 scale, float seconds);
    Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec2(scale), seconds); }
    Tween ScaleXTo(float x, float seconds);
    Tween ScaleYTo(float y, float seconds);
    /// The short way round.
    Tween RotateTo(float degrees, float seconds);
    /// By the whole angle, so 360 is a full turn.
    Tween RotateBy(float degrees, float seconds);

private:
    friend class Component;
    friend class LayoutReader;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> Copy() const;
    void UpdateActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkEnding();
    std::pair<Rect, Transform> PlaceInWorld() const;
    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    void CollectComponents(std::vector<Component*>& all) const;
    void EndSubtree();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name_;
    int id_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool ending_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
