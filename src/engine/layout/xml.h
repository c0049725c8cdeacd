#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/attributes.h"

namespace engine {

struct XmlElement {
    std::string tag;
    /// "file:line".
    std::string origin;
    std::vector<Attributes::Entry> attributes;
    std::vector<XmlElement> children;

    Attributes GetAttributes() const { return {origin, attributes}; }
};

/// The root of the asset `path` + ".xml"; empty when there is no such file. Throws `AssetError`.
std::optional<XmlElement> ReadXmlAsset(const std::string& path);

}  // namespace engine
