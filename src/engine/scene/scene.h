#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// The tree of all nodes, and the named scenes that fill it.
class Scene {
public:
    Scene();
    ~Scene();

    /// Its rectangle is the screen.
    static Node& Root();

    /// `build` creates the scene's nodes.
    static void Define(std::string name, std::function<void()> build);
    /// Destroys the top nodes that are not kept across scenes and builds the scene. Throws for an unknown name.
    static void Load(const std::string& name);
    /// Does nothing unless that is the active scene.
    static void Unload(const std::string& name);
    static const std::string& ActiveName();
    static std::vector<std::string> Names();
    /// Keeps the top node above `node` when another scene is loaded.
    static void KeepAcrossScenes(Node& node);

    /// The first component of the type anywhere in the scene, or null.
    template <class T>
    static T* FindComponent() {
        return Root().FindInChildren<T>();
    }
    static int NodeCount();

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    static Scene& Get();
    void Enlist(Component& component);
    void StartNewcomers();
    void Update(float deltaTime);
    void LateUpdate();
    void Pause(bool paused);
    void DestroyDoomed();
    void FreeDead();
    void DestroyAll();
    void DestroyUnkept();

    std::unique_ptr<Node> root_;
    std::map<std::string, std::function<void()>> builders_;
    std::string activeName_;
    std::vector<Handle<Node>> kept_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Component>> updatingLate_;
    std::vector<Handle<Node>> doomed_;
    /// Destroyed in this frame; calls into them may still be running.
    std::vector<std::unique_ptr<Object>> dead_;
};

}  // namespace engine
