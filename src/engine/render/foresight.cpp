#include "engine/render/foresight.h"

#include <chrono>
#include <utility>

#include "engine/anim/particles.h"
#include "engine/anim/rig.h"
#include "engine/core/global.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/textures.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

struct ForeseenPages {
    Handle<const Node> owner;
    std::vector<ForeseenPage> pages;
    int generation = 0;
};

/// Only pictures: text would be laid out into the atlas.
bool DrawsPicturesOnly(const Component& component) {
    return dynamic_cast<const Image*>(&component) || dynamic_cast<const Rig*>(&component) ||
           dynamic_cast<const Particles*>(&component);
}

/// Draws a layout's tree as it is placed at rest, without what its page's code changes.
void DrawAtRest(const Node& node, const Rect& rect, const Transform& toWorld, Painter& painter) {
    for (const auto& component : node.Components()) {
        Graphic* graphic = component->IsEnabled() ? component->AsGraphic() : nullptr;
        if (!graphic || !DrawsPicturesOnly(*component)) continue;
        painter.transform = toWorld;
        painter.blend = graphic->blend;
        // Particles are born only once their page plays.
        const auto* particles = dynamic_cast<const Particles*>(graphic);
        Guarded([&] { particles ? particles->DrawLargest(painter) : graphic->Draw(painter, rect); });
    }
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        const auto [childRect, toParent] = child->PlaceIn(rect);
        DrawAtRest(*child, childRect, toWorld * toParent, painter);
    }
}

/// Where the layout places `node` at rest, with its root on `screen`.
std::pair<Rect, Transform> PlacedAtRest(const Node& node, const Rect& screen) {
    if (!node.Parent()) return node.PlaceIn(screen);
    const auto [parentRect, toScreen] = PlacedAtRest(*node.Parent(), screen);
    const auto [rect, toParent] = node.PlaceIn(parentRect);
    return {rect, toScreen * toParent};
}

void DrawShown(const Node& root, const ShownByCode& shown, const Rect& screen, Painter& painter) {
    const Node* node = root.Find(shown.node);
    if (!node) return LogError("A page foresees " + shown.node + ", which its layout lacks");
    const auto [rect, toScreen] = PlacedAtRest(*node, screen);
    if (!shown.sprite) return DrawAtRest(*node, rect, toScreen, painter);
    const Image* image = node->TryGet<Image>();
    if (!image) return LogError("A page foresees a picture at " + shown.node + ", which has no image");
    painter.transform = toScreen;
    painter.blend = image->blend;
    Guarded([&] { image->DrawAs(painter, rect, shown.sprite); });
}

}  // namespace

void ForeseePages(const Node& owner, std::vector<ForeseenPage> pages) {
    ForeseenPages& foreseen = Global<ForeseenPages>();
    foreseen = {.owner = &owner, .pages = std::move(pages), .generation = foreseen.generation + 1};
}

bool PagesMayOpen() {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    return foreseen.owner && foreseen.owner->IsActive() && !foreseen.pages.empty();
}

void Foresight::Update(Textures& textures, Glyphs& glyphs, bool quiet) {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    const bool current = foreseen.owner && foreseen.owner->IsActive();
    const bool renewed = generation_ != foreseen.generation;
    if (renewed || !current) {
        // Pages foreseen no more give up their pictures at once, for what comes next, with what was kept for a page
        // that opened in their owner's place, such as the island before this one. Once the owner has gone, they are
        // kept only briefly, for a page that has just opened in its place.
        if (renewed) textures.ForgetForeseen(PictureDecoder::Drop::Now);
        if (std::exchange(holds_, false) && !renewed) textures.ForgetForeseen(PictureDecoder::Drop::Soon);
        generation_ = foreseen.generation;
        next_ = 0;
    }
    if (!current || !quiet) return;
    if (read_.valid()) {
        // Made once read, whichever pages are foreseen by then.
        if (read_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        auto read = std::move(read_);
        Layout::Load(readPath_, [&] { return read.get(); });
        return;
    }
    if (next_ >= foreseen.pages.size()) {
        // Over again once in a while, for what a page drew and gave up since, or took that another page shares.
        if (++restedFrames_ < kFramesBetweenRounds || foreseen.pages.empty()) return;
        restedFrames_ = 0;
        next_ = 0;
    }
    const ForeseenPage& page = foreseen.pages[next_];
    if (!Layout::IsLoaded(page.layout)) {
        // Reading a layout takes most of a millisecond, and making its tree a few tenths.
        readPath_ = page.layout;
        read_ = std::async(std::launch::async, &Layout::Read, readPath_);
        return;
    }
    holds_ = true;

    ++next_;
    const Layout* layout = Layout::Load(page.layout);
    if (!layout) return;
    DrawList scratch;
    scratch.Clear();
    // Where a page goes is no matter, only the size at which each picture is drawn.
    scratch.SetClip(Rect::Around({}, Vec2(1e9f)));
    Painter painter(scratch, textures, glyphs);
    const Rect screen = Rect::Around({}, Screen::Size());
    textures.Foresee([&] {
        const Node& root = layout->Prototype();
        const auto [rect, toScreen] = root.PlaceIn(screen);
        DrawAtRest(root, rect, toScreen, painter);
        for (const ShownByCode& shown : page.shown) DrawShown(root, shown, screen, painter);
    });
}

}  // namespace engine
