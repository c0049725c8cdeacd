#include "driver/lib/page_pictures.h"

#include <algorithm>
#include <string>

#include "app/game.h"
#include "data/util/island_levels.h"
#include "driver/lib/driver.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/launch.h"
#include "driver/lib/prepared_save.h"
#include "driver/lib/scratch_folder.h"
#include "engine/render/foresight.h"
#include "engine/render/glyphs.h"
#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "map/island/game_island_view.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/dice.h"

using engine::LettersAsked;
using engine::PictureAsked;

namespace {

constexpr std::string_view kIslandPage = "GameIsLandView/";
/// Long enough for every page's opening to end.
constexpr double kOpening = 1.5;
/// The frames of an opening that are looked at one by one: those of its bounce, and of what it deals.
constexpr int kOpeningFrames = 45;
/// Frames a little apart, for particles that come and go.
constexpr int kLooks = 4;
constexpr double kBetweenLooks = 0.25;

/// Once each, at the largest scale at which any frame drew it.
void Gather(std::vector<PictureAsked>& into, const std::vector<PictureAsked>& drawn) {
    for (const PictureAsked& picture : drawn) {
        const auto same = std::ranges::find_if(into, [&](const PictureAsked& each) {
            return each.sprite == picture.sprite && each.part == picture.part && each.restSize == picture.restSize;
        });
        if (same == into.end()) {
            into.push_back(picture);
        } else {
            same->scale = std::max(same->scale, picture.scale);
        }
    }
}

float WindowPixelsPerUnit() {
    return engine::Screen::WindowSize().x / engine::Screen::Size().x;
}

/// What frames drew: each picture once, each letter once a size of this window's.
struct Drawn {
    std::vector<PictureAsked> pictures;
    std::vector<LettersAsked> letters;

    void Add(const engine::DrawingProbe::Asked& asked) {
        Gather(pictures, asked.pictures);
        engine::GatherLetters(letters, asked.letters, WindowPixelsPerUnit());
    }
};

Drawn LookAtRest(Driver& game) {
    Drawn drawn;
    for (int look = 0; look < kLooks; ++look) {
        if (look > 0) game.Run(kBetweenLooks);
        drawn.Add(game.Drawn());
    }
    return drawn;
}

/// Those of `letters` that `island` does not draw at their size, each size's in order.
std::vector<LettersAsked> LettersBeyond(std::vector<LettersAsked> letters, const std::vector<LettersAsked>& island) {
    const auto sizeOf = [](const LettersAsked& letters) { return engine::SizeIn(letters, WindowPixelsPerUnit()); };
    for (LettersAsked& size : letters) {
        const auto drawn = std::ranges::find(island, sizeOf(size), sizeOf);
        if (drawn != island.end())
            std::erase_if(size.codes, [&](char32_t code) { return drawn->codes.find(code) != std::u32string::npos; });
        std::ranges::sort(size.codes);
    }
    std::erase_if(letters, [](const LettersAsked& size) { return size.codes.empty(); });
    return letters;
}

/// Of the page's root, which its opening animates.
float ScaleOf(const Driver& game, std::string_view page) {
    const engine::Node* root = game.Find(page);
    return root ? root->Scale().x : 1;
}

bool SamePicture(const PictureAsked& one, const PictureAsked& other) {
    return one.sprite == other.sprite && one.part == other.part && one.restSize == other.restSize;
}

/// What each frame of a page's opening draws, its pictures at the page's size at rest rather than at its bounce, as a
/// page's scale is animated: a picture drawn only then, as a card dealt or a glint, is foreseen as the page will draw
/// it still. Its letters are made at each size that the bounce draws them, as the frames of the tap draw them.
struct Opening {
    std::vector<std::pair<float, std::vector<PictureAsked>>> frames;
    std::vector<LettersAsked> letters;

    void Look(Driver& game, std::string_view page) {
        engine::DrawingProbe::Asked asked = game.Drawn();
        frames.emplace_back(ScaleOf(game, page), std::move(asked.pictures));
        engine::GatherLetters(letters, asked.letters, WindowPixelsPerUnit());
    }

    /// What neither the page at rest nor the island draw, at the page's scale at rest, `restScale`.
    std::vector<PictureAsked> Beyond(const std::vector<PictureAsked>& atRest, const std::vector<PictureAsked>& island,
                                     float restScale) const {
        const auto held = [&](const PictureAsked& picture) {
            const auto same = [&](const PictureAsked& each) { return SamePicture(each, picture); };
            return std::ranges::any_of(atRest, same) || std::ranges::any_of(island, same);
        };
        std::vector<PictureAsked> pictures;
        for (auto [scale, drawn] : frames) {
            std::erase_if(drawn, held);
            for (PictureAsked& picture : drawn) picture.scale *= restScale / scale;
            Gather(pictures, drawn);
        }
        return pictures;
    }
};

/// What decoding it costs, roughly: the files' pixels.
float FilePixels(const engine::ForeseenPage& page) {
    float pixels = 0;
    for (const PictureAsked& picture : page.pictures) {
        const engine::Vec2 size = picture.sprite->size * picture.sprite->density;
        pixels += size.x * size.y;
    }
    return pixels;
}

/// Written while the game, whose sprites they name, is still there.
std::string RecordIn(engine::Vec2 window) {
    const ScratchFolder folder;
    const engine::Config config{
        .dataFolder = folder.Path(), .windowSize = window, .seed = 1, .now = 1772438400, .timeZone = "UTC"};
    {
        const Game tables(config);
        PreparedSave({.level = kLastLevel - 10, .gold = 5000000, .items = 30}).Write();
    }
    Driver game(config);
    LaunchGame(game);
    IslandWalker::Diary diary;
    IslandWalker(game, diary).WalkToIsland();
    game.Run(kOpening);
    const Drawn island = LookAtRest(game);

    Dice dice(1);
    std::vector<engine::ForeseenPage> pages;
    for (const nlohmann::json& node : game.Tree(std::string(kIslandPage) + "UILayer")) {
        const std::string path = node["path"];
        if (!node.contains("button") || !game.CanTap(path)) continue;
        const std::vector<std::string> before = game.Pages();
        game.Tap(path);
        const std::string opened = game.Pages().back();
        Opening opening;
        for (int frame = 0; frame < kOpeningFrames; ++frame) {
            if (game.Pages() != before) opening.Look(game, opened);
            game.RunFrames(1);
        }
        game.Run(kOpening - kOpeningFrames * Driver::kFrameSeconds);
        const std::vector<std::string> after = game.Pages();
        if (after != before) {
            engine::ForeseenPage& page = pages.emplace_back(engine::ForeseenPage{
                .page = after.back(), .button = path.substr(kIslandPage.size()), .screen = engine::Screen::Size()});
            const Drawn drawn = LookAtRest(game);
            for (const PictureAsked& picture : drawn.pictures) {
                if (std::ranges::find(island.pictures, picture) == island.pictures.end())
                    page.pictures.push_back(picture);
            }
            std::ranges::copy(opening.Beyond(drawn.pictures, island.pictures, ScaleOf(game, opened)),
                              std::back_inserter(page.pictures));
            // The tap's frames first.
            engine::GatherLetters(opening.letters, drawn.letters, WindowPixelsPerUnit());
            page.letters = LettersBeyond(std::move(opening.letters), island.letters);
        }
        FindWayHome(game, dice);
    }
    std::ranges::stable_sort(pages, {}, FilePixels);
    return engine::WriteForeseenPages(pages);
}

}  // namespace

std::string RecordIslandPages(std::span<const engine::Vec2> windows) {
    std::string list(engine::kForeseenColumns);
    list += '\n';
    for (const engine::Vec2 window : windows) list += RecordIn(window);
    return list;
}
