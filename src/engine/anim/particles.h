#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/graphic.h"

namespace engine {

/// Small sprites that are born in its node's space, drift, and fade. With `autoplay` it starts whenever it becomes
/// active. It is only ever seen, so it draws from a generator of its own.
class Particles : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) override;
    /// One of its sprites at the largest size at which one is born, as when its pictures are decoded ahead.
    void DrawLargest(Painter& painter) const;

    /// From the start, or on from a pause.
    void Play();
    void Pause() { paused_ = true; }
    /// No more are born; the living finish.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return !paused_ && (emitting_ || !living_.empty()); }

private:
    struct Range {
        float min, max;
    };
    struct Recipe {
        const Sprite* sprite = nullptr;
        float rate = 0;
        int burst = 0;
        bool loop = true, autoplay = true, prewarm = false;
        float duration = 1;
        std::optional<Vec2> area;
        float direction = 90, spread = 360;
        float gravity = 0, drag = 0, sway = 0, grow = 1;
        Range life{1, 1}, speed{100, 100}, scale{1, 1}, spin{0, 0};
        std::vector<Color> colors{kWhite};
    };
    struct Particle {
        Vec2 position, velocity;
        float age, life, scale, angle, spin, phase;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;
    void Emit(int count);

    Recipe recipe_;
    std::vector<Particle> living_;
    bool emitting_ = false;
    bool paused_ = false;
    float elapsed_ = 0;
    /// The part of a particle that the rate has earned so far.
    float owed_ = 0;
};

}  // namespace engine
