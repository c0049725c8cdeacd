#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/xml.h"
#include "engine/scene/node.h"

namespace engine {

/// A layout file, read once and kept as long as the engine. docs/assets.md describes the format.
class Layout {
public:
    explicit Layout(std::unique_ptr<Node> prototype) : prototype_(std::move(prototype)) {}

    /// Null, and a fault, when the file is missing or broken.
    static const Layout* Load(std::string_view path);
    /// `Load` in two steps: `read` gives what `Read` read, if the layout is not loaded yet, and only the tree is made
    /// here. `Read` touches no scene, so it may run on another thread.
    static const Layout* Load(std::string_view path, const std::function<std::optional<XmlElement>()>& read);
    /// The file with its includes. Throws `AssetError`.
    static std::optional<XmlElement> Read(const std::string& path);
    static bool IsLoaded(std::string_view path);

    /// A new copy of its tree, as the last child of `parent`.
    Node& Instantiate(Node& parent) const { return prototype_->CopyTo(parent); }
    /// The tree that each copy starts as.
    const Node& Prototype() const { return *prototype_; }

private:
    std::unique_ptr<Node> prototype_;
};

/// Loads and instantiates in one step. Throws when the file is missing or broken.
Node& Instantiate(std::string_view path, Node& parent);

/// How a layout makes the component that a tag names.
struct ComponentKind {
    std::unique_ptr<Component> (*create)();
    std::unique_ptr<Component> (*copy)(const Component&);
};

void RegisterComponentKind(std::string tag, ComponentKind kind);
/// Null for an unknown tag.
const ComponentKind* FindComponentKind(std::string_view tag);
/// For the engine.
void RegisterEngineComponents();

/// Lets layouts carry `T` under `tag`. Its `Load` reads the attributes, once a file; instances are copies of that one.
template <class T>
void RegisterComponent(std::string tag) {
    RegisterComponentKind(std::move(tag), {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                           [](const Component& from) -> std::unique_ptr<Component> {
                                               return std::make_unique<T>(static_cast<const T&>(from));
                                           }});
}

}  // namespace engine
