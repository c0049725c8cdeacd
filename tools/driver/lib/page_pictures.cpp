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
#include "engine/render/sprite.h"
#include "engine/scene/screen.h"
#include "map/island/game_island_view.h"
#include "monkey/lib/checks.h"
#include "monkey/lib/dice.h"

using engine::PictureAsked;

namespace {

constexpr std::string_view kIslandPage = "GameIsLandView/";
/// Long enough for every page's opening to end.
constexpr double kOpening = 1.5;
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

std::vector<PictureAsked> LookAtRest(Driver& game) {
    std::vector<PictureAsked> pictures;
    for (int look = 0; look < kLooks; ++look) {
        if (look > 0) game.Run(kBetweenLooks);
        Gather(pictures, game.PicturesDrawn());
    }
    return pictures;
}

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
    const std::vector<PictureAsked> island = LookAtRest(game);

    Dice dice(1);
    std::vector<engine::ForeseenPage> pages;
    for (const nlohmann::json& node : game.Tree(std::string(kIslandPage) + "UILayer")) {
        const std::string path = node["path"];
        if (!node.contains("button") || !game.CanTap(path)) continue;
        const std::vector<std::string> before = game.Pages();
        game.Tap(path);
        game.Run(kOpening);
        const std::vector<std::string> after = game.Pages();
        if (after != before) {
            engine::ForeseenPage& page = pages.emplace_back(engine::ForeseenPage{
                .page = after.back(), .button = path.substr(kIslandPage.size()), .screen = engine::Screen::Size()});
            for (const PictureAsked& picture : LookAtRest(game)) {
                if (std::ranges::find(island, picture) == island.end()) page.pictures.push_back(picture);
            }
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
