#pragma once

#include "engine/layout/xml.h"

namespace engine {

/// Fills in every `${key}` and replaces every `<Include>` by the tree that it names. Throws `AssetError`.
XmlElement ExpandLayout(XmlElement root);

}  // namespace engine
