#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace engine {

class Attributes;
class Graphic;
class Node;
struct PlacedNode;

/// Behaviour attached to a node, which owns it. Its node is not known yet in its constructor: set up in `Awake`.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes it from its node. Its memory stays until the frame has ended.
    void Destroy();

    /// Reads its attributes in a layout file.
    virtual void Load(Attributes&) {}
    /// Changes how its node and the subtree are drawn and hit, while it is enabled.
    virtual void Influence(PlacedNode&) const {}
    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    /// At once when it is added, active or not; in a layout or a copy, once the whole tree is there.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Its node and the rest of the tree are still whole.
    virtual void OnDestroy() {}
    /// The app goes to the background, or returns.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class Scene;
    friend class LayoutReader;

    /// Every frame while it is active and enabled, in the order of creation, with the frame's game time.
    /// This default takes the component off the list, so an override never calls it.
    virtual void Update(float /*deltaTime*/) { updates_ = false; }
    /// After the frame's updates and tweens, for what places other nodes.
    virtual void LateUpdate() { updatesLate_ = false; }

    void Wake();
    void UpdateRunning();
    void NotifyDestroy();
    void End() { EndLife(); }

    Node* node_ = nullptr;
    /// Set for the kinds that layouts know; only those are copied with their node.
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
};

}  // namespace engine
