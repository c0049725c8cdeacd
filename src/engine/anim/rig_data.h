#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/painter.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a clip changes of a bone.
struct BonePose {
    Vec2 position{};
    float angle = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

struct Bone {
    std::string name;
    /// An earlier bone, or -1 for the rig's node.
    int parent = -1;
    BonePose rest;
    const Sprite* sprite = nullptr;
    Rect rect;
    Color color;
    Blend blend = Blend::Normal;
};

/// One property of one bone over time: keyed, or a sine when there are no keys.
struct RigTrack {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha };
    struct Key {
        float seconds, value;
    };

    int bone = 0;
    Property property = Property::X;
    std::vector<Key> keys;
    Ease ease = Ease::Linear;
    float amount = 0, cyclesPerSecond = 0, phase = 0;

    float ValueAt(float seconds) const;
    void Apply(BonePose& pose, float seconds) const;
};

struct RigClip {
    std::string name;
    float length = 0;
    std::vector<RigTrack> tracks;
};

struct RigData {
    std::string path;
    /// In drawing order.
    std::vector<Bone> bones;
    std::vector<RigClip> clips;

    /// Null, and a fault, when the file is missing or broken.
    static const RigData* Load(std::string_view path);
    const RigClip* FindClip(std::string_view name) const;
};

}  // namespace engine
