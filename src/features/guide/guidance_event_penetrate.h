/*
 * Decides for each point whether the mask keeps a tap or lets it fall through to a target.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

/// Lets a tap through the mask beside it, but only inside its targets.
class GuidanceEventPenetrate : public engine::Component, public engine::HitFilter {
public:
    using Targets = std::vector<engine::Handle<engine::Image>>;

    void SetTargetImage(engine::Image& image) { targets_ = {image}; }
    void SetTargetImages(Targets images) { targets_ = std::move(images); }

    // True keeps the tap on the mask. An empty list therefore blocks every point, and a handle
    // that is no longer set opens nothing.
    bool TakesHit(engine::Vec2 worldPoint) const override {
        return std::ranges::none_of(
            targets_, [&](const auto& target) { return target && target->GetNode().ContainsWorldPoint(worldPoint); });
    }

private:
    Targets targets_;
};
