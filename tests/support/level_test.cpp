/*
 * Builds the table rows of one small level and plays it through the real pages. The constructor
 * fills the rule row and a default layout, and a test may then edit the row members.
 * `OpenStartPage` writes the rows out as table assets and launches the game on them, so later
 * edits to the members do not reach the running game. `Start` goes on to the first turn, after
 * which `PlayCards`, `Gold` and `ResultTotal` act on and read the live game.
 */
#include "support/level_test.h"

#include <fmt/ranges.h>

#include "cardplay/model/game_card_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/read_row.h"
#include "map/path/open_level.h"
#include "support/faces.h"

namespace {

/// The entries for the cards 1 to `count`.
std::string List(int count, std::string_view separator, auto entry) {
    // A count of 0 leaves the loop unentered and gives an empty string.
    std::vector<std::string> entries;
    for (int card = 1; card <= count; ++card) entries.push_back(fmt::format("{}", entry(card)));
    return fmt::format("{}", fmt::join(entries, separator));
}

std::string Indexes(int count) {
    return List(count, ",", std::identity());
}

// Positions are x,y pairs, 20 apart, that end at the origin: for six cards the first is at 20 * (1
// - 6) = -100 and the last at 0.
std::string StockPositions(int count) {
    return List(count, "|", [&](int card) { return fmt::format("{},0", 20 * (card - count)); });
}

}  // namespace

LevelTest::LevelTest()
    : rules{.id = kLevel,
            .star1 = 300,
            .star2 = 1000,
            .star3 = 2000,
            .linkType = 2,
            .startLink = 1,
            .linkLoop = "false",
            .addFiveGold = 200,
            .addFiveIsGains = "true",
            .addFiveGains = 100,
            .huangjia = 900,
            .tonghua = 800,
            .shunzi = 700,
            .hulu = 600,
            .lianpai = 500,
            .linkStep1 = 40,
            .linkStep2 = 70,
            .cardScore = 10,
            .handCardOff = 1,
            .baseScore = 100,
            .addOff = 0.5f,
            .hjScore = 5000,
            .thScore = 4000,
            .szScore = 3000,
            .hlScore = 2000,
            .lpScore = 1000,
            .handReGold = 100,
            .handReGoldOff = 0.5f,
            .perLinkCard = 10,
            .linkCardOff = 0.1f,
            .fallBackCostCoin = "50,80",
            .universalCostCoin = "100,200,300",
            .levelCost = 0,
            .itemInfo = "null",
            .itemRan = "0",
            .firstRan = "0",
            .costTick = 1} {
    // `layout` already exists here, since members are initialised before the constructor's body
    // runs. A test that calls `LayOut` again overwrites this default.
    LayOut({5, 5}, 6);
}

// Cards are numbered from 1 within each layer, and the number doubles as the column. Layers count
// from 1 as well, hence the `layer - 1` when indexing the vector.
void LevelTest::LayOut(const std::vector<int>& layers, int stockSize) {
    layout.allLayers = static_cast<int>(layers.size());
    // For each card of a layer, gives the card of the same column in another layer, or 0 where
    // that layer is shorter or does not exist. With layers {3, 5}, the second layer's `mask` is
    // "1|2|3|0|0" and the first layer's is "0|0|0".
    const auto columnsOf = [&](int layer, int count) {
        const int size = layer >= 1 && layer <= layout.allLayers ? layers[layer - 1] : 0;
        return List(count, "|", [&](int card) { return card <= size ? card : 0; });
    };
    for (int layer = 1; layer <= layout.allLayers; ++layer) {
        const int count = layers[layer - 1];
        layout.layer(layer) = Indexes(count);
        // Columns are 165 apart and each layer is 70 lower in y: card 1 of layer 1 is at -825,210
        // and card 5 of layer 2 at -165,140.
        layout.pos(layer) =
            List(count, "|", [&](int card) { return fmt::format("{},{}", 165 * card - 990, 280 - 70 * layer); });
        layout.rota(layer) = List(count, ",", [](int) { return 0; });
        layout.mask(layer) = columnsOf(layer - 1, count);
        layout.fmask(layer) = columnsOf(layer + 1, count);
    }
    layout.handCard = Indexes(stockSize);
    layout.handCardPos = StockPositions(stockSize);
    layout.addHandCard = Indexes(5);
    layout.addHandCardPos = StockPositions(5);
}

template <class Row>
void LevelTest::UseRow(const Row& row) {
    // Names and cells are collected in the same pass, so they line up by position whatever order
    // `ForEachColumn` takes. The table ends up with a header line and a single row.
    std::vector<std::string> columns, cells;
    ForEachColumn(row, [&](std::string_view column, const auto& cell) {
        columns.emplace_back(column);
        cells.push_back(fmt::format("{}", cell));
    });
    ReplaceAsset(fmt::format("Data/{}1.tsv", Row::kTypeName),
                 fmt::format("{}\n{}\n", fmt::join(columns, "\t"), fmt::join(cells, "\t")));
}

void LevelTest::OpenStartPage(const Edit& edit) {
    // The six rows have different types, so the tuple is unfolded into one `UseRow` call for each.
    // This comes before the launch, so that the game starts with the replaced tables in place.
    std::apply([this](const auto&... row) { (UseRow(row), ...); },
               std::tie(layout, rules, library, weights, rain, bomb));
    LaunchAt(progress, edit);
    // The player needs `*game`, which may not exist until `LaunchAt` has started the engine.
    player.emplace(*game);
    ShowStartPage(kLevel);
}

void LevelTest::Start(std::string_view deskFaces, std::string_view stockFaces, const Edit& edit) {
    OpenStartPage(edit);
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    // The library is emptied only if desk faces are given; otherwise the level keeps the one it
    // has. Both lists are changed after the tap on Play and before the wait for the first turn.
    if (!deskFaces.empty()) CardMgr().cardLibs.clear();
    for (int face : Faces(deskFaces)) CardMgr().AddCardDataToCardLib({.ColorNum = face});
    for (int face : Faces(stockFaces)) CardMgr().AddControlCards(face);
    player->WaitForTurn();
}

void LevelTest::PlayCards(std::string_view faces) {
    for (int face : Faces(faces)) {
        player->WaitForTurn();
        // Looked up afresh for each face, because playing a card can uncover others. If two open
        // cards share the face, the first in the list is taken.
        const auto open = CardMgr().GetDeskShowCards();
        const auto card = std::ranges::find(open, face, [](const RoundCard& other) { return other->ColorNum; });
        if (card == open.end() || !player->Play(*card)) throw std::runtime_error(fmt::format("cannot play {}", face));
    }
}

int LevelTest::Gold() {
    return PlayMgr().GetPlayerGoldNum();
}

// Expects the result page to be open. A win and a loss show their total in different places, so
// the presence of `gameWin` decides which text is read; `std::stoi` throws if it does not start
// with a number.
int LevelTest::ResultTotal() const {
    const bool isWin = game->Find("GameResultView/PanelArea/centerArea/gameWin");
    return std::stoi(game->TextOf(
        isWin
            ? "GameResultView/PanelArea/centerArea/gameWin/centerImg/totalGold/totalNum"
            : "GameResultView/PanelArea/centerArea/gameFall/centerImg/fallScroll/Viewport/Content/resultItem/goldNum"));
}
