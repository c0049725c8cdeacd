#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "engine/input/pointer.h"
#include "engine/overlay/overlay.h"
#include "engine/render/texture_region.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Runs Dear ImGui for all overlays, as one graphic on top of the scene. So it is drawn, and takes its taps, like any
/// other: in a window and in the driver alike.
class OverlayHost : public Graphic, public PressHandler, public HitFilter {
public:
    /// Made at its first use.
    static OverlayHost& Get();

    OverlayHost();
    OverlayHost(const OverlayHost&) = delete;
    ~OverlayHost() override;

    void Enlist(Overlay& overlay);
    /// The font holds only the letters that have been asked for. New ones show from the next frame on.
    void NeedLetters(std::string_view text);
    /// The ImGui window that is being filled takes taps.
    void ClaimCurrentWindow();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void LateUpdate() override;
    void BuildFont();
    void FeedPointer();
    const TextureRegion& FontRegion(Textures& textures);
    bool TakesHit(Vec2 worldPoint) const override;
    void OnPointerDown(const PointerEvent&) override { down_ = pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { down_ = false; }

    ImGuiContext* context_;
    std::vector<Handle<Overlay>> overlays_;
    /// In ImGui's space.
    std::vector<Rect> windows_;
    bool down_ = false;
    /// Since the last frame, so that a very short tap is not lost.
    bool pressed_ = false;

    std::string fontFile_;
    ImFontGlyphRangesBuilder letters_;
    ImVector<ImWchar> ranges_;
    bool fontIsStale_ = true;
    TextureRegion fontRegion_;
    int atlasGeneration_ = -1;
};

}  // namespace engine
