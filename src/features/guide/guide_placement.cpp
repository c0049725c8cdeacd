/*
 * Holds the positions of the guide's bubble, arrow and text box for each step, with fallbacks for
 * steps that have none of their own.
 */
#include "features/guide/guide_placement.h"

using namespace engine;

namespace {

struct TipRow {
    GuideStep step;
    std::string_view corner;
    Vec2 tiny, small, full;  ///< The offset by the screen's size.
};

constexpr TipRow kTipRows[] = {
    {GuideStep::RedRainHand, "rightTop", {200, 100}, {50, 50}, {0, -100}},
    {GuideStep::Shop, "rightTop", {300, 100}, {100, 50}, {50, -100}},
    {GuideStep::WheelLocked, "rightTop", {300, 50}, {200, -20}, {10, -180}},
    {GuideStep::Tasks, "rightBottom", {300, 300}, {200, 400}, {10, 400}},
    {GuideStep::PokerHand, "rightBottom", {330, 280}, {250, 350}, {60, 350}},
};

}  // namespace

TipPlacement PlaceTip(GuideStep step, float screenRate) {
    for (const TipRow& row : kTipRows) {
        if (row.step != step) continue;
        // The Shop tip is offset by (300, 100) from a rate of 2, by (100, 50) between 1 and 2, and
        // by (50, -100) up to 1.
        if (screenRate >= 2) return {row.tiny, row.corner};
        return {screenRate > 1 ? row.small : row.full, row.corner};
    }
    return {{}, "pointer"};
}

ArrowPlacement PlaceArrow(GuideStep step) {
    if (step == GuideStep::Undo) return {{-180, 0}, true};
    return {step == GuideStep::DrawCard ? Vec2(-80, 200) : Vec2(0, 150)};
}

float MaskTipHeight(GuideStep step, float screenRate) {
    // The limit differs from the one in PlaceTip: at 1.1 a tip already uses its small offset, but
    // this box still has its large-screen height.
    const bool isSmall = screenRate >= 1.2f;
    if (step == GuideStep::Undo) return isSmall ? -100 : -200;
    return isSmall ? 130 : 330;
}

Vec2 ShiftInto(const Rect& box, const Rect& bounds) {
    // At most one term per axis is non-zero while the box is no larger than the bounds. A box from
    // 400 to 700 within -528 to 528 moves by -172.
    return glm::max(bounds.min - box.min, 0.f) + glm::min(bounds.max - box.max, 0.f);
}
