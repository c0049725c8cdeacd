#include "engine/render/foresight.h"

#include <chrono>
#include <utility>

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
    std::vector<std::string> layouts;
    int generation = 0;
};

/// Only pictures: text would be laid out into the atlas.
bool DrawsPicturesOnly(const Component& component) {
    return dynamic_cast<const Image*>(&component) || dynamic_cast<const Rig*>(&component);
}

/// Draws a layout's tree as it is placed at rest, without what its page's code changes.
void DrawAtRest(const Node& node, const Rect& rect, const Transform& toWorld, Painter& painter) {
    for (const auto& component : node.Components()) {
        Graphic* graphic = component->IsEnabled() ? component->AsGraphic() : nullptr;
        if (!graphic || !DrawsPicturesOnly(*component)) continue;
        painter.transform = toWorld;
        painter.blend = graphic->blend;
        Guarded([&] { graphic->Draw(painter, rect); });
    }
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        const auto [childRect, toParent] = child->PlaceIn(rect);
        DrawAtRest(*child, childRect, toWorld * toParent, painter);
    }
}

}  // namespace

void ForeseePages(const Node& owner, std::vector<std::string> layouts) {
    ForeseenPages& foreseen = Global<ForeseenPages>();
    foreseen = {.owner = &owner, .layouts = std::move(layouts), .generation = foreseen.generation + 1};
}

bool PagesMayOpen() {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    return foreseen.owner && foreseen.owner->IsActive() && !foreseen.layouts.empty();
}

void Foresight::Update(Textures& textures, Glyphs& glyphs, bool quiet) {
    const ForeseenPages& foreseen = Global<ForeseenPages>();
    const bool current = foreseen.owner && foreseen.owner->IsActive();
    if (generation_ != foreseen.generation || !current) {
        // Pages foreseen no more give up their pictures at once, for what comes next. Once the page that could open
        // them has gone, they are kept only briefly, for a page that has just opened in its place.
        const auto drop = generation_ != foreseen.generation ? PictureDecoder::Drop::Now : PictureDecoder::Drop::Soon;
        if (std::exchange(holds_, false)) textures.ForgetForeseen(drop);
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
    if (next_ >= foreseen.layouts.size()) {
        // Over again once in a while, for what a page drew and gave up since, or took that another page shares.
        if (++restedFrames_ < kFramesBetweenRounds || foreseen.layouts.empty()) return;
        restedFrames_ = 0;
        next_ = 0;
    }
    if (!Layout::IsLoaded(foreseen.layouts[next_])) {
        // Reading a layout takes most of a millisecond, and making its tree a few tenths.
        readPath_ = foreseen.layouts[next_];
        read_ = std::async(std::launch::async, &Layout::Read, readPath_);
        return;
    }
    holds_ = true;

    const Layout* layout = Layout::Load(foreseen.layouts[next_++]);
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
    });
}

}  // namespace engine
