/*
 * Reads a rig from XML into flat lists of bones and clips, and evaluates the clips' tracks.
 * ReadRig takes the bones first and the clips second, since tracks refer to bones by index. Load
 * keeps the result in the asset cache, and Rig holds plain pointers to it and to its clips. For a
 * given moment, Rig calls RigTrack::Apply on a copy of the rest poses, which takes its number from
 * ValueAt.
 */
#include "engine/anim/rig_data.h"

#include <algorithm>
#include <numbers>

#include "engine/core/strings.h"
#include "engine/files/asset_cache.h"
#include "engine/layout/xml.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using enum RigTrack::Property;

void ReadBone(const XmlElement& element, int parent, RigData& rig) {
    Attributes attributes = element.GetAttributes();
    if (element.tag != "Bone") attributes.Fail("expected a Bone");
    Bone bone{.parent = parent};
    attributes.Read("name", bone.name);
    attributes.Read("pos", bone.rest.position);
    attributes.Read("angle", bone.rest.angle);
    attributes.Read("scale", bone.rest.scale);
    attributes.Read("alpha", bone.rest.alpha);
    attributes.Read("color", bone.color);
    attributes.ReadChoice("blend", bone.blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
    if (const auto path = attributes.Take("sprite")) bone.sprite = Sprite::Load(*path);
    Vec2 pivot(0.5f);
    // The sprite is loaded by now, so its size can serve as the default.
    Vec2 size = bone.sprite ? bone.sprite->size : Vec2();
    attributes.Read("pivot", pivot);
    attributes.Read("size", size);
    // The bone's origin lies at the pivot: a size of 100 by 40 with pivot 0.5 puts the lower
    // corner at (-50, -20).
    bone.rect = Rect::FromSize(-pivot * size, size);
    attributes.RequireAllRead();

    const int index = static_cast<int>(rig.bones.size());
    // The bone is added before its children, so a parent's index is always smaller than a child's.
    // Rig::BoneTransforms depends on that to work in one pass. The children get an index, not a
    // reference, because the list may move as it grows.
    rig.bones.push_back(std::move(bone));
    for (const XmlElement& child : element.children) ReadBone(child, index, rig);
}

void ReadKeys(Attributes& attributes, RigTrack& track) {
    const auto ease = EaseNamed(attributes.Take("ease").value_or("Linear"));
    if (!ease) attributes.FailValue("ease", "an easing curve");
    track.ease = *ease;
    const std::string keys = attributes.Require("keys");
    for (const std::string_view word : Words(keys)) {
        const auto halves = Split(word, ':');
        const auto seconds = Parse<float>(halves.front());
        const auto value = Parse<float>(halves.back());
        // The count is tested too, since front and back alone would accept "1", and "1:2:3" as 1
        // and 3.
        if (halves.size() != 2 || !seconds || !value) attributes.FailValue("keys", "a list of seconds:value");
        track.keys.push_back({*seconds, *value});
    }
    // Equal times are allowed and make a jump: with 0:0 1:10 1:20, the value nears 10 and is 20
    // from second 1 on.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &RigTrack::Key::seconds)) {
        attributes.FailValue("keys", "a list in the order of time");
    }
}

void ReadWave(Attributes& attributes, RigTrack& track, float clipLength) {
    float cycles = 1;
    attributes.Read("amount", track.amount);
    attributes.Read("cycles", cycles);
    attributes.Read("phase", track.phase);
    // Cycles are counted per clip, so a whole number of them joins up when the clip loops: 2
    // cycles over 4 seconds are 0.5 per second. ReadClip has already refused a length of zero.
    track.cyclesPerSecond = cycles / clipLength;
}

void ReadTracks(const XmlElement& element, const RigData& rig, RigClip& clip) {
    Attributes attributes = element.GetAttributes();
    if (element.tag != "Keys" && element.tag != "Wave") attributes.Fail("expected Keys or a Wave");
    RigTrack track;
    // A missing property is refused here, as ReadChoice would leave the default X in place.
    attributes.Require("property");
    attributes.ReadChoice("property", track.property,
                          {{"x", X},
                           {"y", Y},
                           {"angle", Angle},
                           {"scale", Scale},
                           {"scale-x", ScaleX},
                           {"scale-y", ScaleY},
                           {"alpha", Alpha}});
    element.tag == "Keys" ? ReadKeys(attributes, track) : ReadWave(attributes, track, clip.length);

    const std::string names = attributes.Require("bone");
    for (const std::string_view name : Words(names)) {
        if (std::ranges::count(rig.bones, name, &Bone::name) == 0)
            attributes.Fail("there is no bone " + std::string(name));
        // The track's own bone index is the loop counter, so each copy pushed carries the right
        // bone. Bones may share a name: with arm, leg, arm, the name "arm" makes tracks for bones
        // 0 and 2.
        for (track.bone = 0; track.bone < std::ssize(rig.bones); ++track.bone) {
            if (rig.bones[track.bone].name == name) clip.tracks.push_back(track);
        }
    }
    attributes.RequireAllRead();
}

RigClip ReadClip(const XmlElement& element, const RigData& rig) {
    Attributes attributes = element.GetAttributes();
    RigClip clip{.name = attributes.Require("name")};
    attributes.Read("length", clip.length);
    if (clip.length <= 0) attributes.Fail("a clip needs a length");
    attributes.RequireAllRead();
    for (const XmlElement& child : element.children) ReadTracks(child, rig, clip);
    return clip;
}

std::unique_ptr<RigData> ReadRig(const std::string& path) {
    const auto root = ReadXmlAsset(path);
    if (!root) return nullptr;
    auto rig = std::make_unique<RigData>();
    rig->path = path;
    // Two passes let a clip stand before the bones it names. Any tag other than Clip goes to
    // ReadBone, which refuses it unless it is a Bone.
    for (const XmlElement& child : root->children) {
        if (child.tag != "Clip") ReadBone(child, -1, *rig);
    }
    for (const XmlElement& child : root->children) {
        if (child.tag == "Clip") rig->clips.push_back(ReadClip(child, *rig));
    }
    return rig;
}

}  // namespace

float RigTrack::ValueAt(float seconds) const {
    if (keys.empty()) {
        // A wave swings around the value that changes nothing in Apply: 0 where it adds, 1 where
        // it multiplies. An amount of 0.1 on the scale runs from 0.9 to 1.1. The phase counts in
        // whole turns, so 0.25 starts at the peak.
        const float rest = property == X || property == Y || property == Angle ? 0 : 1;
        return rest + amount * std::sin(2 * std::numbers::pi_v<float> * (seconds * cyclesPerSecond + phase));
    }
    // Finds the first key strictly later than the moment. Before the first key and after the last,
    // the nearest value holds. In between, the two keys' times differ, so the division below is
    // never by zero. Linear keys 0:0 and 1:10 give 2.5 at 0.25 seconds.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return std::lerp(previous.value, next->value,
                     Eased(ease, (seconds - previous.seconds) / (next->seconds - previous.seconds)));
}

// Values are relative to the pose passed in, so tracks on the same property stack: an x of 10 with
// tracks at 5 and -2 becomes 13.
void RigTrack::Apply(BonePose& pose, float seconds) const {
    const float value = ValueAt(seconds);
    switch (property) {
        case X: pose.position.x += value; break;
        case Y: pose.position.y += value; break;
        case Angle: pose.angle += value; break;
        case Scale: pose.scale *= value; break;
        case ScaleX: pose.scale.x *= value; break;
        case ScaleY: pose.scale.y *= value; break;
        case Alpha: pose.alpha *= value; break;
    }
}

const RigData* RigData::Load(std::string_view path) {
    return AssetCache<RigData>::Load(path, ReadRig);
}

const RigClip* RigData::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &RigClip::name);
    // Points into the clips list, so it holds only while that list is unchanged. Of clips with the
    // same name, the first is found.
    return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace engine
