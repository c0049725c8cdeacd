/*
 * Expands a layout's element tree in place until no Include is left. For each Include the named
 * file is read, its placeholders are filled from the Include's attributes, its own includes are
 * expanded, and its root takes the Include's place. Attributes that neither a placeholder nor the
 * root uses are reported as unknown.
 */
#include "engine/layout/includes.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {

// Counts nesting, not the total. The outermost file is at depth 0, so sixteen nested includes work
// and a seventeenth fails.
constexpr int kDeepestInclude = 16;
// The attributes by which an Include overrides the root that it brings in; they can serve as
// parameters as well.
constexpr std::string_view kNodeAttributes[] = {"name",  "anchor", "pos",   "size",  "inset",
                                                "pivot", "scale",  "angle", "active"};

void FillIn(std::string& text, Attributes& parameters, const std::string& origin) {
    for (auto open = text.find("${"); open != text.npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw AssetError(origin + ": a ${ is not closed");
        const std::string inner = text.substr(open + 2, close - open - 2);
        const auto colon = inner.find(':');
        const std::string key = inner.substr(0, colon);
        // `${w:10}` gives 10 when there is no w, while `${w}` then fails. Only the first colon
        // separates, so a default may contain more of them.
        const std::string value =
            colon == inner.npos ? parameters.Require(key) : parameters.Take(key).value_or(inner.substr(colon + 1));
        text.replace(open, close + 1 - open, value);
        // Goes on behind the inserted value, so a `${` inside it is left alone and cannot make the
        // loop endless.
        open += value.size();
    }
}

void FillIn(XmlElement& element, Attributes& parameters) {
    for (auto& attribute : element.attributes) FillIn(attribute.value, parameters, element.origin);
    for (XmlElement& child : element.children) FillIn(child, parameters);
}

void OverrideNodeAttributes(XmlElement& root, Attributes& include) {
    // The root's own pos and size would win over an inset when the placement is read, so an inset
    // on the Include removes them first.
    const bool takesInsets = include.Has("inset");
    std::erase_if(root.attributes,
                  [&](const auto& own) { return takesInsets && (own.name == "pos" || own.name == "size"); });
    for (const std::string_view name : kNodeAttributes) {
        const auto value = include.Take(name);
        if (!value) continue;
        std::erase_if(root.attributes, [&](const auto& own) { return own.name == name; });
        root.attributes.push_back({std::string(name), *value});
    }
}

void Expand(XmlElement& element, int depth) {
    for (XmlElement& child : element.children) Expand(child, depth);
    if (element.tag != "Include") return;

    Attributes include = element.GetAttributes();
    if (depth == kDeepestInclude) include.Fail("the includes go round in a circle");
    const std::string source = include.Require("src");
    auto root = ReadXmlAsset(source);
    if (!root) include.Fail(fmt::format("there is no layout {}", source));

    // Comes before the expansion, because nested includes may have placeholders in their src and
    // parameters.
    FillIn(*root, include);
    Expand(*root, depth + 1);
    OverrideNodeAttributes(*root, include);
    include.RequireAllRead();
    // Children written inside the Include follow the root's own. They must be moved out before the
    // assignment below overwrites the element.
    std::ranges::move(element.children, std::back_inserter(root->children));
    element = std::move(*root);
}

}  // namespace

XmlElement ExpandLayout(XmlElement root) {
    // The outermost file has no Include to supply values, so its placeholders need defaults.
    Attributes noParameters(root.origin, {});
    FillIn(root, noParameters);
    Expand(root, 0);
    return root;
}

}  // namespace engine
