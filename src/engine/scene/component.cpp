/*
 * Turns flag changes into callbacks: UpdateRunning compares what should run with what does, and
 * calls OnEnable or OnDisable only on a difference.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateRunning();
}

void Component::Destroy() {
    if (ending_) return;
    NotifyDestroy();
    End();
    auto& siblings = node_->components_;
    // Looked up after the callbacks, which may have changed the list.
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Scene::Get().dead_.push_back(std::move(*own));
    siblings.erase(own);
}

void Component::Wake() {
    if (awake_ || ending_) return;
    awake_ = true;
    Scene::Get().Enlist(*this);
    Guarded([this] { Awake(); });
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool shouldRun = awake_ && enabled_ && !ending_ && node_->IsActive();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroy() {
    if (ending_) return;
    // Set first, so UpdateRunning calls OnDisable before OnDestroy and a nested Destroy returns at
    // once.
    ending_ = true;
    UpdateRunning();
    if (awake_) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
