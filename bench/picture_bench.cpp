#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/render/bitmap.h"

namespace {

/// A backdrop as the worker makes it ready for a 1920x1080 window: decoded, then its middle shrunk to fit.
void ShrinkBackdrop(benchmark::State& state) {
    const std::optional<engine::Bitmap> desk =
        engine::Bitmap::Load(DefaultAssetFolder() / "GUI/Atlas/GameBackGround/desk_9.jpg");
    if (!desk) return state.SkipWithError("no backdrop");
    const engine::Bitmap::Area middle{160, 0, desk->width - 160, desk->height};
    for (auto _ : state) benchmark::DoNotOptimize(desk->Resized(middle, 1920, 1080));
}
BENCHMARK(ShrinkBackdrop)->Unit(benchmark::kMillisecond);

/// The same picture halved, as the atlas's smaller sizes are made.
void HalveBackdrop(benchmark::State& state) {
    const std::optional<engine::Bitmap> desk =
        engine::Bitmap::Load(DefaultAssetFolder() / "GUI/Atlas/GameBackGround/desk_9.jpg");
    if (!desk) return state.SkipWithError("no backdrop");
    for (auto _ : state) benchmark::DoNotOptimize(desk->Halved());
}
BENCHMARK(HalveBackdrop)->Unit(benchmark::kMillisecond);

}  // namespace
