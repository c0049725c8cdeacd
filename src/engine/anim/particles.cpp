/*
 * Simulates and draws a cloud of short-lived sprites from a recipe that Load reads once. Play
 * starts the emission, Update ages and moves the living particles and then lets Emit add new ones,
 * and Draw derives fade, growth and sway from each particle's age without changing it. Emission
 * and life are separate: when emission ends, Update still carries the living to their end.
 * Disabling drops them at once.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/layout/attributes.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A type of its own, so that Global gives the particle systems one generator in common, apart from
// any other Random.
struct ParticleDice {
    Random random{SeedFor("particles")};
};

}  // namespace

void Particles::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    const auto readRange = [&](std::string_view name, Range& range) {
        // One number makes both ends equal, so a life of "2" is exactly 2; an absent attribute
        // keeps the default.
        if (const auto ends = attributes.Numbers(name, {1, 2}); !ends.empty()) range = {ends.front(), ends.back()};
    };
    recipe_.sprite = Sprite::Load(attributes.Require("sprite"));
    attributes.Read("rate", recipe_.rate);
    attributes.Read("burst", recipe_.burst);
    // The default depends on the rate, so this must stand between the two reads: a burst without a
    // rate plays once unless "loop" says otherwise.
    recipe_.loop = recipe_.rate > 0;
    attributes.Read("loop", recipe_.loop);
    attributes.Read("autoplay", recipe_.autoplay);
    attributes.Read("prewarm", recipe_.prewarm);
    attributes.Read("duration", recipe_.duration);
    attributes.Read("area", recipe_.area);
    attributes.Read("direction", recipe_.direction);
    attributes.Read("spread", recipe_.spread);
    attributes.Read("gravity", recipe_.gravity);
    attributes.Read("drag", recipe_.drag);
    attributes.Read("sway", recipe_.sway);
    attributes.Read("grow", recipe_.grow);
    attributes.Read("colors", recipe_.colors);
    readRange("life", recipe_.life);
    readRange("speed", recipe_.speed);
    readRange("particle-scale", recipe_.scale);
    readRange("spin", recipe_.spin);
}

void Particles::Play() {
    // The exchange lifts the pause in either case. Only an emission that was paused midway
    // resumes; one that had stopped or was disabled starts anew below.
    if (std::exchange(paused_, false) && emitting_) return;
    emitting_ = true;
    elapsed_ = owed_ = 0;
    Emit(recipe_.burst);
    constexpr float kWarmStep = 0.1f;
    // Runs the simulation ahead until the longest life is covered, so the effect appears already
    // in full flow. A longest life of 0.25 takes three steps, 0.3 seconds in all.
    for (int step = 0; recipe_.prewarm && static_cast<float>(step) * kWarmStep < recipe_.life.max; ++step)
        Update(kWarmStep);
}

void Particles::OnEnable() {
    // A pause outlasts being disabled: the effect then waits for an explicit Play.
    if (recipe_.autoplay && !paused_) Play();
}

void Particles::OnDisable() {
    emitting_ = false;
    living_.clear();
}

void Particles::Update(float deltaTime) {
    if (paused_) return;
    // Exponential decay makes the loss of speed by drag the same over one long frame as over two
    // halves of it.
    const float speedLeft = std::exp(-recipe_.drag * deltaTime);
    for (Particle& particle : living_) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity - Vec2(0, std::abs(recipe_.gravity) * deltaTime)) * speedLeft;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    // Done before Emit, so newborns are not aged in the frame of their birth. For a positive life
    // it also keeps age / life below 1, on which the fade in Draw relies.
    std::erase_if(living_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    owed_ += recipe_.rate * deltaTime;
    // Whole particles are emitted and the fraction is carried over. At a rate of 10 and frames of
    // 0.25 seconds, 2.5 are owed: 2 are born, 0.5 stays, and the next frame makes 3.
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += deltaTime;
    if (elapsed_ < recipe_.duration) return;
    elapsed_ = 0;
    emitting_ = recipe_.loop;
    if (emitting_) Emit(recipe_.burst);
}

void Particles::Emit(int count) {
    if (count <= 0) return;
    Random& random = Global<ParticleDice>().random;
    const auto pick = [&](Range range) { return random.Between(range.min, range.max); };
    const Rect area = recipe_.area ? Rect::Around({}, *recipe_.area) : GetNode().LocalRect();
    for (int i = 0; i < count; ++i) {
        // The spread is the full width of the cone: direction 90 with spread 60 gives headings
        // from 60 to 120.
        const float heading = recipe_.direction + recipe_.spread * pick({-0.5f, 0.5f});
        // Without spin the sprites are born upright; with it they start at a random angle.
        const bool spins = recipe_.spin.min != 0 || recipe_.spin.max != 0;
        living_.push_back({.position{pick({area.min.x, area.max.x}), pick({area.min.y, area.max.y})},
                           .velocity = Transform::From({}, heading, Vec2(1)).xAxis * pick(recipe_.speed),
                           .age = 0,
                           .life = pick(recipe_.life),
                           .scale = pick(recipe_.scale),
                           .angle = spins ? pick({0, 360}) : 0,
                           .spin = pick(recipe_.spin),
                           .phase = pick({0, 7}),
                           .color = recipe_.colors[random.Range(0, static_cast<int>(recipe_.colors.size()))]});
    }
}

void Particles::Draw(Painter& painter, const Rect&) {
    if (!recipe_.sprite) return;
    constexpr float kFadeIn = 0.08f;
    constexpr float kFadeOut = 0.3f;
    const Transform nodeToWorld = painter.transform;
    for (const Particle& particle : living_) {
        const float t = particle.age / particle.life;
        const Vec2 sway(recipe_.sway * std::sin(particle.phase + 2 * particle.age), 0);
        const float scale = particle.scale * std::lerp(1.f, recipe_.grow, t);
        // The smallest of three ramps wins. At t = 0.04 alpha is 0.5, from 0.08 to 0.7 it is 1,
        // and at 0.85 it is 0.5 again.
        const float alpha = std::min({1.f, t / kFadeIn, (1 - t) / kFadeOut});
        painter.transform = nodeToWorld * Transform::From(particle.position + sway, particle.angle, Vec2(scale));
        painter.DrawSprite(recipe_.sprite, Rect::Around({}, recipe_.sprite->size),
                           color * particle.color * kWhite.WithAlpha(alpha));
    }
}

void Particles::DrawLargest(Painter& painter) const {
    if (!recipe_.sprite) return;
    painter.transform = painter.transform * Transform::From({}, 0, Vec2(recipe_.scale.max));
    painter.DrawSprite(recipe_.sprite, Rect::Around({}, recipe_.sprite->size), color);
}

}  // namespace engine
