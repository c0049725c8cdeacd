/*
 * Plays clips on a tree of bones and draws the sprites they carry. The bones and clips belong to a
 * RigData, to which this class only points, while the clip, its time and the callback are its own.
 * Update moves the time on; Draw asks BoneTransforms for the pose at that time, and BoundsOver
 * asks it for sampled moments without touching playback.
 */
#include "engine/anim/rig.h"

#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/rig_data.h"
#include "engine/files/files.h"
#include "engine/layout/attributes.h"

namespace engine {

void Rig::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    // The source comes before "play", because a clip is looked up in the loaded data.
    SetSource(attributes.Require("src"));
    attributes.Read("speed", speed);
    if (const auto clip = attributes.Take("play")) Loop(*clip);
}

void Rig::SetSource(std::string_view path) {
    // The current clip points into the old data, so it is let go before the data changes.
    Stop();
    data_ = RigData::Load(path);
}

void Rig::Play(std::string_view clip, std::function<void()> onComplete) {
    Stop();
    // Set after Stop, which clears the callback. It is kept even when the clip is not found; with
    // a speed that is not negative, the next Update then calls it.
    onComplete_ = std::move(onComplete);
    if (!data_) return;
    clip_ = data_->FindClip(clip);
    if (!clip_) ReportMissingAsset(fmt::format("clip {} of {}", clip, data_->path));
}

void Rig::Loop(std::string_view clip) {
    Play(clip);
    // Looping needs a clip, so that Update never takes fmod by a length of zero.
    looping_ = clip_ != nullptr;
}

void Rig::Stop() {
    clip_ = nullptr;
    time_ = 0;
    looping_ = false;
    onComplete_ = {};
}

bool Rig::HasClip(std::string_view clip) const {
    return data_ && data_->FindClip(clip);
}

std::string_view Rig::ClipName() const {
    return clip_ ? clip_->name : std::string_view();
}

void Rig::Update(float deltaTime) {
    const float length = clip_ ? clip_->length : 0;
    time_ += deltaTime * speed;
    if (time_ < length) return;
    // With a length of 2, a time of 2.5 wraps to 0.5 in a loop, and is held at 2 otherwise.
    time_ = looping_ ? std::fmod(time_, length) : length;
    // The member is emptied before the call, so the callback runs once and may itself call Play
    // with a new callback.
    if (onComplete_) std::exchange(onComplete_, {})();
}

// Needs data_, which callers check first. Tracks change a copy of the rest pose, so nothing builds
// up from frame to frame.
std::vector<Transform> Rig::BoneTransforms(const RigClip* clip, float seconds, std::vector<BonePose>& poses) const {
    const std::vector<Bone>& bones = data_->bones;
    poses.clear();
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    if (clip) {
        for (const RigTrack& track : clip->tracks) track.Apply(poses[track.bone], seconds);
    }
    std::vector<Transform> toNode(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        BonePose& pose = poses[i];
        // Parents stand earlier in the list, so their alpha and transform are final here. A parent
        // and child at 0.5 each give the child 0.25.
        if (bone.parent >= 0) pose.alpha *= poses[bone.parent].alpha;
        toNode[i] = (bone.parent >= 0 ? toNode[bone.parent] : Transform{}) *
                    Transform::From(pose.position, pose.angle, pose.scale);
    }
    return toNode;
}

Rect Rig::BoundsOver(std::string_view clipName) const {
    constexpr int kSamples = 16;
    std::optional<Rect> bounds;
    if (!data_) return {};
    const RigClip* clip = data_->FindClip(clipName);
    std::vector<BonePose> poses;
    // Both ends are sampled, 17 moments in all: every 0.125 seconds for a clip of 2 seconds.
    // Without a clip, one look at the rest pose is enough.
    for (int sample = 0; sample <= (clip ? kSamples : 0); ++sample) {
        const float seconds = clip ? clip->length * static_cast<float>(sample) / kSamples : 0;
        const std::vector<Transform> toNode = BoneTransforms(clip, seconds, poses);
        for (std::size_t i = 0; i < toNode.size(); ++i) {
            if (!data_->bones[i].sprite || poses[i].alpha <= 0) continue;
            const Rect rect = toNode[i].Bounds(data_->bones[i].rect);
            // Starting from no rectangle, not an empty one, keeps the node's origin out of the
            // union.
            bounds = bounds ? bounds->Union(rect) : rect;
        }
    }
    return bounds.value_or(Rect{});
}

void Rig::Draw(Painter& painter, const Rect&) {
    if (!data_) return;
    const std::vector<Bone>& bones = data_->bones;
    std::vector<BonePose> poses;
    const std::vector<Transform> toNode = BoneTransforms(clip_, time_, poses);
    const Transform nodeToWorld = painter.transform;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        if (!bone.sprite || poses[i].alpha <= 0) continue;
        painter.transform = nodeToWorld * toNode[i];
        // An additive rig makes all its sprites additive; otherwise the bone's own blend holds.
        painter.blend = blend == Blend::Add ? blend : bone.blend;
        painter.DrawSliced(*bone.sprite, bone.rect, color * bone.color * kWhite.WithAlpha(poses[i].alpha), bone.rect);
    }
}

}  // namespace engine
