#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/graphic.h"

namespace engine {

struct RigData;
struct RigClip;
struct BonePose;

/// A tree of sprites around its node's pivot, moved by one named clip at a time. Clips stand still while it is
/// inactive, and a clip that has ended holds its last pose.
class Rig : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) override;

    void SetSource(std::string_view path);
    /// Plays a clip once, from its start. `onComplete` may play the next; it is dropped if another clip is played
    /// first. A clip that the rig lacks is a fault, and counts as having no length.
    void Play(std::string_view clip, std::function<void()> onComplete = {});
    void Loop(std::string_view clip);
    /// Back to the rest pose.
    void Stop();

    bool HasClip(std::string_view clip) const;
    /// Where its sprites lie, in its node's space, at any moment of `clip`; in the rest pose for a clip it lacks.
    Rect BoundsOver(std::string_view clip) const;
    /// Empty in the rest pose.
    std::string_view ClipName() const;

    float speed = 1;

private:
    void Update(float deltaTime) override;
    /// Each bone's pose at `seconds` into `clip`, or at rest without one, and its map to the node's space.
    std::vector<Transform> BoneTransforms(const RigClip* clip, float seconds, std::vector<BonePose>& poses) const;

    const RigData* data_ = nullptr;
    const RigClip* clip_ = nullptr;
    float time_ = 0;
    bool looping_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine
