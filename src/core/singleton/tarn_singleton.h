/*
 * Makes a component available once per type, creating it at first use and noting it in the handle
 * that Registered<T>() returns. TouchInstance leads to Generate, which finds, loads or creates the
 * component, keeps its node across scenes unless DestroyOnLoad is set, and only then notes it.
 * Awake merely compares itself with that handle and does not fill it, so registering is left to
 * Generate and SetInstance.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/singleton/registered.h"
#include "core/util/class_name.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

namespace OrloFramework {

enum class ETarnSingletonType { ExitsInScene, LoadedFromResources, CreateOnNewPivon };

struct TarnSingletonAttribute {
    ETarnSingletonType SingletonCreateType = ETarnSingletonType::CreateOnNewPivon;
    bool DestroyOnLoad = false;
    /// The layout for `LoadedFromResources`.
    std::string_view ResourcesLoadPath;
    bool AllowSetInstance = false;
};

/// The base of a component that exists once, and comes about at its first use as `T::kAttribute` says.
/// A second one destroys its whole node.
template <class T>
class TarnSingleton : public engine::Component {
public:
    /// `T` may declare its own.
    static constexpr TarnSingletonAttribute kAttribute{};

    static bool InstanceExists() { return static_cast<bool>(Registered<T>()); }

    /// Throws when it cannot be made, after logging why.
    static T& Instance() {
        TouchInstance();
        return *Registered<T>();
    }

    static void SetInstance(T& instance) {
        if (T::kAttribute.AllowSetInstance) {
            // Only the handle changes: an earlier instance is not destroyed, and the new one's
            // node is not kept across scenes here.
            Registered<T>() = instance;
        } else {
            engine::LogError(Name() +
                             " is not allowed to set instances.  Please set the allowSetInstace flag to true to "
                             "enable this feature.");
        }
    }

    // A failure is only logged here, since nothing is dereferenced; Instance goes on to use the
    // empty handle.
    static void TouchInstance() {
        if (!InstanceExists()) Generate();
    }

    static void DestroyInstance(bool destroyPivon = true) {
        if (!InstanceExists()) return;
        engine::Component& instance = *Registered<T>();
        // By default the node goes too, with the other components on it; pass false when the node
        // is shared.
        destroyPivon ? instance.GetNode().Destroy() : instance.Destroy();
    }

protected:
    void Awake() override {
        // The first check lets a component through while nothing is registered yet, the second
        // lets the registered one through.
        if (InstanceExists() && Registered<T>().Get() != this) GetNode().Destroy();
    }

private:
    static std::string Name() { return ClassName<T>(); }
    static std::string NodeName() { return "(Singleton)" + Name(); }

    static void Generate() {
        T* instance = TryGenerateInstance(T::kAttribute);
        if (instance && !T::kAttribute.DestroyOnLoad) engine::Scene::KeepAcrossScenes(instance->GetNode());
        // After a failure this stores null, so the handle stays empty and the next use tries, and
        // logs, again.
        Registered<T>() = instance;
    }

    static T* TryGenerateInstance(const TarnSingletonAttribute& attribute) {
        switch (attribute.SingletonCreateType) {
            case ETarnSingletonType::ExitsInScene: return FindInScene();
            case ETarnSingletonType::LoadedFromResources: return LoadFrom(std::string(attribute.ResourcesLoadPath));
            // RoutoUtil, which declares no attribute of its own, ends up here, on a node called
            // "(Singleton)RoutoUtil".
            default: return &engine::Node::Create(NodeName()).template Add<T>();
        }
    }

    static T* FindInScene() {
        T* found = engine::Scene::FindComponent<T>();
        return found ? found : Fail("Cannot find an object with a " + Name() + " .  Please add one to the scene.");
    }

    static T* LoadFrom(const std::string& path) {
        // ResourcesLoadPath is empty by default, so LoadedFromResources without a path stops here.
        if (path.empty()) {
            return Fail("TarnSingletonAttribute.resourcesLoadPath is not a valid Resources location in " + Name());
        }
        const engine::Layout* layout = engine::Layout::Load(path);
        if (!layout) {
            return Fail("Failed to load pattro with " + Name() + " component attached to it from folder Resources/" +
                        path + ".  Please add a pattro with the component to that location, or update the location.");
        }
        engine::Node& node = layout->Instantiate(engine::Scene::Root());
        if (T* instance = node.TryGet<T>()) {
            node.SetName(NodeName());
            return instance;
        }
        node.Destroy();
        return Fail("Failed to create instance of pattro " + node.Name() + " with component " + Name() +
                    ".  Please check your memory constraints");
    }

    static T* Fail(const std::string& reason) {
        engine::LogError(reason);
        return nullptr;
    }
};

}  // namespace OrloFramework
