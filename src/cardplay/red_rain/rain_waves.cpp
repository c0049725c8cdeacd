/*
 * Turns a red-rain table row into waves. Next draws a number of lanes and a number of cards, then
 * gives each drop a lane, a face and a fall time.
 */
#include "cardplay/red_rain/rain_waves.h"

#include <algorithm>
#include <cmath>

#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/deal/random_pick.h"
#include "data/tables/cell_text.h"
#include "data/tables/rows.h"

namespace {

constexpr float kFirstLane = -800;
constexpr double kLineWidth = 1600;

std::vector<float> Lanes(int count) {
    // Also keeps the division below from dividing by zero.
    if (count < 2) return {kFirstLane};
    // Rounded to one decimal: seven lanes are 1600 / 6 = 266.7 apart, which puts the last at
    // 800.2.
    const auto spacing = static_cast<float>(std::nearbyint(kLineWidth / (count - 1) * 10) / 10);
    std::vector<float> lanes(count);
    for (int i = 0; i < count; ++i) lanes[i] = kFirstLane + spacing * static_cast<float>(i);
    return lanes;
}

}  // namespace

RainWaves::RainWaves(const HeldraRedRainConfig& row)
    : laneBounds_(cell::ToInts(row.randomPos)),
      cardBounds_(cell::ToInts(row.posNum)),
      fallTimes_(cell::ToFloats(row.moveTime)) {
    // Next reads front() and back() of these lists, which an empty one does not have.
    if (laneBounds_.empty() || cardBounds_.empty() || fallTimes_.empty()) {
        throw cell::FormatError("A list of red-rain row " + std::to_string(row.id) + " is empty");
    }
}

std::vector<RainDrop> RainWaves::Next(engine::Random& random) const {
    std::vector<float> lanes = Lanes(random.Range(laneBounds_.front(), laneBounds_.back()));
    const int wanted = random.Range(cardBounds_.front(), cardBounds_.back() + 1);
    // Each drop uses up a lane, so a wave cannot have more drops than lanes.
    std::vector<RainDrop> wave(std::clamp(wanted, 0, static_cast<int>(lanes.size())));

    for (RainDrop& drop : wave) drop.x = TakeRandom(lanes, random);
    std::vector<int> faces;
    for (RainDrop& drop : wave) {
        // Starts a new set only when the last is used up, so faces repeat no sooner than that.
        if (faces.empty()) faces = GameCardLibManager::CreateAPairCard();
        drop.colorNum = TakeRandom(faces, random);
    }
    for (RainDrop& drop : wave) drop.fallTime = RandomElement(fallTimes_, random);
    return wave;
}
