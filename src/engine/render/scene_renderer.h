#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/foresight.h"
#include "engine/render/glyphs.h"
#include "engine/render/textures.h"

namespace engine {

class Painter;
struct PlacedNode;

/// Draws the graphics of the nodes in order, a node's own in its order; one that can draw the graphic drawn after it
/// as one with itself does.
void DrawNodes(std::span<const PlacedNode> nodes, Painter& painter);

/// While pictures of a new frame are being decoded, the frame before is shown again for at most half a second.
class FrameHold {
public:
    static constexpr double kLongestSeconds = 0.5;

    /// Whether the frame before is shown again in place of a new one, which draws every picture or not.
    bool Holds(bool complete, const FrameClock& clock);

private:
    /// When the frame before was first shown again.
    std::optional<FrameClock::Moment> since_;
};

/// Draws the scene's graphics with one SDL renderer.
///
/// While pictures of a new frame are being decoded, the frame before is shown again for a moment, which looks better
/// than a stalled frame or pictures that pop in one by one.
class SceneRenderer {
public:
    enum class Pictures { MayHold, Wait };

    SceneRenderer(SDL_Renderer* renderer, const PictureBudget& budget)
        : renderer_(renderer), textures_(renderer, budget), glyphs_(textures_) {}

    void BuildDrawList(Pictures pictures = Pictures::MayHold);
    void Submit();
    /// Whether the list last built drew every picture, and is the one shown.
    bool ShowsEverything() const { return complete_; }
    /// What the list last built asked for.
    const std::vector<PictureAsked>& PicturesAsked() const { return textures_.Asked(); }
    const std::vector<LettersAsked>& AskedLetters() const { return glyphs_.Asked(); }

private:
    SDL_Renderer* renderer_;
    Textures textures_;
    Glyphs glyphs_;
    Foresight foresight_;
    DrawList shown_;
    DrawList building_;
    FrameHold hold_;
    bool complete_ = false;
};

}  // namespace engine
