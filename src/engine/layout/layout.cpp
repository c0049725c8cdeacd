/*
 * Builds node trees from layout files and hands out copies of them. Layout::Read turns a file into
 * an expanded element tree, LayoutReader turns that into a prototype node, and AssetCache holds
 * the finished Layout. Instantiate then copies the prototype under a parent, so the XML is not
 * parsed for each instance. Within an element, components and placement draw on one set of
 * attributes, which is checked for leftovers at the end.
 */
#include "engine/layout/layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/files/asset_cache.h"
#include "engine/layout/includes.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

// The lower and upper corner of the anchors as fractions of the parent, with y pointing up: "top"
// is y = 1.
const std::map<std::string_view, Rect> kAnchors = {
    {"center", {{.5, .5}, {.5, .5}}},    {"left", {{0, .5}, {0, .5}}},         {"right", {{1, .5}, {1, .5}}},
    {"top", {{.5, 1}, {.5, 1}}},         {"bottom", {{.5, 0}, {.5, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},     {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, .5}, {1, .5}}},    {"stretch-y", {{.5, 0}, {.5, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

Rect ReadAnchors(Attributes& attributes) {
    const auto named = kAnchors.find(attributes.Take("anchor").value_or("center"));
    if (named != kAnchors.end()) return named->second;
    // Any other text must be four numbers. A missing anchor became "center" above, so the result
    // is not empty here.
    const auto fractions = attributes.Numbers("anchor", {4});
    return {{fractions[0], fractions[1]}, {fractions[2], fractions[3]}};
}

Placement ReadPlacement(Attributes& attributes, Vec2 nativeSize) {
    const Rect anchors = ReadAnchors(attributes);
    Placement placement{.anchorMin = anchors.min, .anchorMax = anchors.max};
    // Read before the inset, whose position is worked out from the pivot.
    attributes.Read("pivot", placement.pivot);
    for (const int axis : {0, 1}) {
        // The native size counts only on an axis where the anchors meet. On a stretched axis
        // sizeDelta is added to the parent's extent, so a native size would make the node too
        // large.
        if (anchors.min[axis] == anchors.max[axis]) placement.sizeDelta[axis] = nativeSize[axis];
    }
    if (attributes.Has("inset")) {
        Insets inset;
        attributes.Read("inset", inset);
        // With left 10, right 20, anchors across the full width and pivot 0.5, the width delta is
        // -30 and the position is 10 - 15 = -5, which puts the left edge 10 inside the parent.
        placement.sizeDelta = {-inset.left - inset.right, -inset.top - inset.bottom};
        placement.anchoredPosition = Vec2(inset.left, inset.bottom) + placement.sizeDelta * placement.pivot;
    }
    // Read after the inset and the native size, so an explicit pos or size replaces what they
    // gave.
    attributes.Read("pos", placement.anchoredPosition);
    attributes.Read("size", placement.sizeDelta);
    attributes.Read("scale", placement.scale);
    attributes.Read("angle", placement.angle);
    return placement;
}

bool IsNode(const XmlElement& element) {
    // A name is what tells a child node from a component of the enclosing node.
    return std::ranges::count(element.attributes, "name", &Attributes::Entry::name) > 0;
}

}  // namespace

/// Builds a tree that is in no scene, so none of its components wakes.
class LayoutReader {
public:
    static std::unique_ptr<Node> ReadNode(const XmlElement& element) {
        Attributes attributes = element.GetAttributes();
        auto node = std::make_unique<Node>(attributes.Require("name"));
        // A tag other than Node is shorthand for a node with that component, both described by the
        // same attributes.
        if (element.tag != "Node") AddComponent(*node, element.tag, attributes);
        for (const XmlElement& child : element.children) {
            IsNode(child) ? void(node->Adopt(ReadNode(child))) : ReadComponent(*node, child);
        }
        // Waits until the children are read, because the Image may be a child element rather than
        // the node's own tag.
        const auto* image = node->TryGet<Image>();
        node->placement = ReadPlacement(attributes, image ? image->NativeSize() : Vec2());
        attributes.Read("active", node->active_);
        // Only now have the component, the placement and the node itself all taken their share.
        attributes.RequireAllRead();
        return node;
    }

private:
    static void ReadComponent(Node& node, const XmlElement& element) {
        Attributes attributes = element.GetAttributes();
        // Without a name the element can only be a component, which has no children; anything else
        // was meant as a node.
        if (element.tag == "Node" || !element.children.empty()) attributes.Fail("a node needs a name");
        AddComponent(node, element.tag, attributes);
        attributes.RequireAllRead();
    }

    static void AddComponent(Node& node, const std::string& tag, Attributes& attributes) {
        const ComponentKind* kind = FindComponentKind(tag);
        if (!kind) attributes.Fail(fmt::format("unknown component {}", tag));
        Component& component = *node.components_.emplace_back(kind->create());
        component.node_ = &node;
        // The component is held by its base type, so it carries the function that can copy its
        // concrete type.
        component.copy_ = kind->copy;
        attributes.Read("enabled", component.enabled_);
        component.Load(attributes);
    }
};

const Layout* Layout::Load(std::string_view path) {
    return Load(path, [&] { return Read(std::string(path)); });
}

const Layout* Layout::Load(std::string_view path, const std::function<std::optional<XmlElement>()>& read) {
    // Runs when the cache needs the layout made. An empty result from `read` becomes null, while
    // an AssetError passes on to the cache.
    return AssetCache<Layout>::Load(path, [&](const std::string&) -> std::unique_ptr<Layout> {
        const auto root = read();
        if (!root) return nullptr;
        return std::make_unique<Layout>(LayoutReader::ReadNode(*root));
    });
}

std::optional<XmlElement> Layout::Read(const std::string& path) {
    auto root = ReadXmlAsset(path);
    if (!root) return std::nullopt;
    return ExpandLayout(std::move(*root));
}

bool Layout::IsLoaded(std::string_view path) {
    return AssetCache<Layout>::IsLoaded(path);
}

Node& Instantiate(std::string_view path, Node& parent) {
    const Layout* layout = Layout::Load(path);
    // The caller gets a reference, so the null of a failed load has to become an exception.
    if (!layout) throw AssetError(fmt::format("the layout {} cannot be used", path));
    return layout->Instantiate(parent);
}

}  // namespace engine
