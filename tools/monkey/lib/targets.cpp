/*
 * Chooses where random input goes. PickTarget narrows the drawn buttons to those whose centre is
 * visible, shuffles them by weight and returns the first that really takes a press there. AnyPixel
 * ignores buttons altogether, and ShowsOnlyLevel judges by the open pages alone.
 */
#include "monkey/lib/targets.h"

#include <algorithm>
#include <cmath>

#include "driver/lib/driver.h"
#include "engine/input/input.h"
#include "engine/scene/drawing_order.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "monkey/lib/dice.h"

using namespace engine;

namespace {

struct Candidate {
    double rank;
    const Node* node;
    Vec2 point;
};

// World coordinates have their origin mid-screen: at a width of 10, x must lie strictly between -5
// and 5.
bool IsOnScreen(Vec2 point) {
    return std::abs(point.x) < Screen::Size().x / 2 && std::abs(point.y) < Screen::Size().y / 2;
}

}  // namespace

std::optional<Target> PickTarget(Dice& dice, const std::function<double(const std::string&)>& weightOf) {
    std::vector<Candidate> candidates;
    for (const PlacedNode& placed : NodesInDrawingOrder(PlaceFor::HitTest)) {
        const auto* button = placed.node->TryGet<Button>();
        const Vec2 centre = placed.toWorld * placed.rect.Centre();
        if (!button || !button->WouldAnswer() || !IsOnScreen(centre) || !placed.clip.Contains(centre)) continue;
        // A weighted shuffle, so that the costly hit test can stop at the first one that is not covered.
        candidates.push_back({-std::log(1 - dice.Fraction()) / weightOf(placed.node->Path()), placed.node, centre});
    }
    // The lowest rank goes first. A draw of 0.5 gives 0.69 at weight 1 but 0.17 at weight 4, so
    // heavier buttons tend to lead.
    std::ranges::sort(candidates, {}, &Candidate::rank);
    for (const auto& [rank, node, point] : candidates) {
        if (Input::PressTarget(point) == node) return Target{node->Path(), Screen::WorldToWindow(point)};
    }
    return std::nullopt;
}

Vec2 AnyPixel(Dice& dice) {
    return {dice.Between(0, Screen::WindowSize().x), dice.Between(0, Screen::WindowSize().y)};
}

bool ShowsOnlyLevel(const Driver& game) {
    std::vector<std::string> pages = game.Pages();
    std::erase(pages, "GameGuideView");
    return pages == std::vector<std::string>{"GameView"};
}
