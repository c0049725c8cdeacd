#pragma once

#include "core/singleton/registered.h"
#include "core/util/class_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Heldra::Utils {

/// The base of a component that exists once and is kept across scenes: on the node that it was added to, or else on
/// one that is made at its first use. A second one destroys its whole node.
template <class T>
class VeskSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!Registered<T>()) engine::Node::Create(ClassName<T>()).template Add<T>();
        return *Registered<T>();
    }

protected:
    /// An override calls this first, and stops if it is no longer alive.
    void Awake() override {
        if (Registered<T>()) return GetNode().Destroy();
        engine::Scene::KeepAcrossScenes(GetNode());
        Registered<T>() = static_cast<T*>(this);
    }
};

}  // namespace Heldra::Utils
