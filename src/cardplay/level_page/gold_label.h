#pragma once

#include <string>

#include "engine/scene/node.h"

/// The coins with a number that fly about, taken from the pool.
namespace GoldLabel {

/// At the parent's origin, in full view.
engine::Node& Spawn(engine::Node& parent, std::string text);
void Recycle(engine::Node& label);
/// Ends the labels under `parent` where they are, so that none of them lands.
void DropAll(const engine::Node& parent);

}  // namespace GoldLabel
