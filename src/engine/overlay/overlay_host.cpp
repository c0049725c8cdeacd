/*
 * Runs one shared Dear ImGui context for all enlisted overlays and hands its output to the
 * engine's painter. Once a frame LateUpdate rebuilds the font if needed, feeds in the pointer,
 * lets each active overlay fill its controls and closes the ImGui frame; Draw later turns the
 * finished lists into meshes. The window rectangles claimed during that pass stay until the next
 * one, and TakesHit tests taps against them. NeedLetters merely marks the font stale, because the
 * atlas must not change in the middle of an ImGui frame.
 */
#include "engine/overlay/overlay_host.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/textures.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 2000;
/// The letters are baked large, since labels enlarge them.
constexpr float kBakedFontSize = 40;
constexpr float kFontSize = 26;

/// ImGui measures from the top left, with y down.
Vec2 ToGui(Vec2 world) {
    // World places have their origin at the centre with y up. On a screen of 1000 by 600, (100,
    // 50) becomes (600, 250), and ToWorld turns that back.
    return world * Vec2(1, -1) + Screen::Size() / 2.f;
}

Vec2 ToWorld(float x, float y) {
    return (Vec2(x, y) - Screen::Size() / 2.f) * Vec2(1, -1);
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToWorld(vertex.pos.x, vertex.pos.y), {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

OverlayHost& OverlayHost::Get() {
    // The host is made again whenever the stored handle tests false.
    auto& host = Global<Handle<OverlayHost>>();
    if (!host) {
        Node& node = Node::Create("OverlayHost");
        node.placement = Placement::Stretched();
        node.Add<Canvas>(kAboveEverything);
        Scene::KeepAcrossScenes(node);
        host = node.Add<OverlayHost>();
    }
    return *host;
}

OverlayHost::OverlayHost() : context_(ImGui::CreateContext()), fontFile_(ReadAsset("Fonts/fallback.ttc").value_or("")) {
    hit = true;
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui writes no window layout to disk, so places and sizes last as long
    // as the context.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // Lets ImGui split a long list into commands with their own vertex offset, which Draw honours.
    // Otherwise 16-bit indices would limit a list to 65536 vertices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    letters_.AddRanges(io.Fonts->GetGlyphRangesDefault());

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = 4;
    // Also doubles the roundings set just above, so they end at 8.
    style.ScaleAllSizes(2);
    style.Colors[ImGuiCol_WindowBg] = {0.04f, 0.11f, 0.24f, 0.96f};
    style.Colors[ImGuiCol_Button] = {0.08f, 0.31f, 0.62f, 0.9f};
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive];
}

OverlayHost::~OverlayHost() {
    ImGui::DestroyContext(context_);
}

void OverlayHost::Enlist(Overlay& overlay) {
    // Drops dead handles as well as an earlier entry of this overlay, so enlisting twice does not
    // draw it twice. It moves to the end.
    std::erase_if(overlays_, [&](const Handle<Overlay>& entry) { return !entry || entry.Get() == &overlay; });
    overlays_.emplace_back(overlay);
}

void OverlayHost::NeedLetters(std::string_view text) {
    for (const char32_t letter : DecodeUtf8(text)) {
        // Control characters have no glyph, and a letter above the maximum would fall outside the
        // builder's bits.
        if (letter < ' ' || letter > IM_UNICODE_CODEPOINT_MAX || letters_.GetBit(letter)) continue;
        letters_.SetBit(letter);
        fontIsStale_ = true;
    }
}

void OverlayHost::ClaimCurrentWindow() {
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    windows_.push_back(Rect::FromSize({position.x, position.y}, {size.x, size.y}));
}

bool OverlayHost::TakesHit(Vec2 worldPoint) const {
    return std::ranges::any_of(windows_, [&](const Rect& window) { return window.Contains(ToGui(worldPoint)); });
}

void OverlayHost::BuildFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    // BuildRanges appends and closes with a zero. Old ranges left in front would end the list
    // before the new letters. The atlas keeps a pointer to this array, so it is a member and not a
    // local.
    ranges_.clear();
    letters_.BuildRanges(&ranges_);
    ImFontConfig config;
    // fontFile_ keeps owning the bytes; otherwise the atlas would free a string's memory.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.SizePixels = kBakedFontSize;
    ImFont* font = fontFile_.empty() ? atlas.AddFontDefault(&config)
                                     : atlas.AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()),
                                                                  kBakedFontSize, &config, ranges_.Data);
    atlas.Build();
    font->Scale = kFontSize / kBakedFontSize;
    fontIsStale_ = false;
    // Makes FontRegion copy the new letters at the next Draw.
    atlasGeneration_ = -1;
}

void OverlayHost::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 pointer = ToGui(Input::PointerPosition());
    io.MousePos = {pointer.x, pointer.y};
    // A press and release between two frames leaves down_ false but pressed_ true, so ImGui sees
    // one frame with the button down and the next with it up, which makes a click.
    io.MouseDown[0] = std::exchange(pressed_, false) || down_;
}

void OverlayHost::LateUpdate() {
    if (fontIsStale_) BuildFont();
    FeedPointer();
    ImGui::GetIO().DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui demands a time step above zero, which a frame without elapsed time would not give.
    ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    ImGui::NewFrame();
    windows_.clear();
    Gui gui;
    // Goes over a copy, since an Enlist call during OnGUI changes overlays_ and would invalidate
    // the loop.
    for (const Handle<Overlay>& overlay : std::vector(overlays_)) {
        if (overlay && overlay->IsActiveAndEnabled()) Guarded([&] { overlay->OnGUI(gui); });
    }
    ImGui::Render();
}

const TextureRegion& OverlayHost::FontRegion(Textures& textures) {
    // Stores the current generation while comparing the previous one, so the letters are added
    // again just when the atlas has changed.
    if (std::exchange(atlasGeneration_, textures.AtlasGeneration()) == textures.AtlasGeneration()) return fontRegion_;
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    // Coverage in all four channels is premultiplied white: 128 gives half-clear white, which the
    // vertex colour then tints.
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.fill(*coverage++);
    return fontRegion_ = textures.AddToAtlas(bitmap);
}

void OverlayHost::Draw(Painter& painter, const Rect&) {
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame) return;
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        std::vector<Vertex> vertices;
        std::ranges::transform(list->VtxBuffer, std::back_inserter(vertices), ToVertex);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            const ImVec4& clip = command.ClipRect;
            // ImGui gives left, top, right, bottom with y down. The flip makes the bottom edge the
            // lower corner, hence w goes with x and y with z.
            painter.SetClip({ToWorld(clip.x, clip.w), ToWorld(clip.z, clip.y)});
            painter.DrawMesh(FontRegion(painter.GetTextures()), std::span(vertices).subspan(command.VtxOffset),
                             std::vector<int>(first, first + command.ElemCount));
        }
    }
}

}  // namespace engine
