#include "engine/anim/rig.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/anim/rig_data.h"
#include "engine/files/files.h"
#include "engine/layout/attributes.h"

namespace engine {

void Rig::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    SetSource(attributes.Require("src"));
    attributes.Read("speed", speed);
    if (const auto clip = attributes.Take("play")) Loop(*clip);
}

void Rig::SetSource(std::string_view path) {
    Stop();
    data_ = RigData::Load(path);
}

void Rig::Play(std::string_view clip, std::function<void()> onComplete) {
    Stop();
    onComplete_ = std::move(onComplete);
    if (!data_) return;
    clip_ = data_->FindClip(clip);
    if (!clip_) ReportMissingAsset(fmt::format("clip {} of {}", clip, data_->path));
}

void Rig::Loop(std::string_view clip) {
    Play(clip);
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
    time_ = looping_ ? std::fmod(time_, length) : length;
    if (onComplete_) std::exchange(onComplete_, {})();
}

void Rig::Draw(Painter& painter, const Rect&) {
    if (!data_) return;
    const std::vector<Bone>& bones = data_->bones;
    std::vector<BonePose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    if (clip_) {
        for (const RigTrack& track : clip_->tracks) track.Apply(poses[track.bone], time_);
    }

    const Transform nodeToWorld = painter.transform;
    std::vector<Transform> toWorld(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        BonePose& pose = poses[i];
        if (bone.parent >= 0) pose.alpha *= poses[bone.parent].alpha;
        toWorld[i] = (bone.parent >= 0 ? toWorld[bone.parent] : nodeToWorld) *
                     Transform::From(pose.position, pose.angle, pose.scale);
        if (!bone.sprite || pose.alpha <= 0) continue;
        painter.transform = toWorld[i];
        painter.blend = blend == Blend::Add ? blend : bone.blend;
        painter.DrawSliced(*bone.sprite, bone.rect, color * bone.color * kWhite.WithAlpha(pose.alpha), bone.rect);
    }
}

}  // namespace engine
