/*
 * Plays one level over and over with an automatic player and records each deal. PlayDeals writes a
 * save, launches the game through a Driver and loops: wait for the start page or the table,
 * PlayDeal, check for faults, replay. PlayDeal reads its figures from the game's global managers,
 * so the moment of each read matters. RecordHeader and RecordLine turn the records into
 * tab-separated text and must keep the same field order.
 */
#include "trial/lib/trial.h"

#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/model/game_card_manager.h"
#include "cardplay/round/game_logic.h"
#include "cardplay/round/payouts.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "driver/lib/launch.h"
#include "driver/lib/level_player.h"
#include "driver/lib/prepared_save.h"
#include "driver/lib/scratch_folder.h"
#include "engine/core/log.h"
#include "map/path/open_level.h"

namespace {

/// Monday 2026-03-02, 08:00 UTC.
constexpr double kMorning = 1772438400;
constexpr std::string_view kPlay = "GameStartView/PanelArea/bottomArea/Btn_Play";
constexpr std::string_view kWin = "GameResultView/PanelArea/centerArea/gameWin";
/// Enough for every attempt, with no reason to save.
constexpr int kGold = 2'000'000'000;

int DeskCardsLeft() {
    return static_cast<int>(CardMgr().DeskCards().size());
}

/// The score that the stock cards left at a win add, so that it can be taken off again.
double StockScore(int cardsLeft) {
    const HeldraGameConfig& rules = *LevelMgr().GetGameConfig(PlayMgr().selectLevelId);
    double score = 0;
    // The score depends on the place, so 3 cards left add places 0, 1 and 2.
    for (int place = 0; place < cardsLeft; ++place) score += StockCardScore(rules, place);
    return score;
}

DealRecord PlayDeal(Driver& game) {
    LevelPlayer player(game);
    DealRecord record;
    while (player.WaitForTurn()) {
        // Set once, at the first turn seen in bonus time: after 7 draws it becomes 7, and being no
        // longer negative it stays.
        if (record.bonusDraw < 0 && PlayMgr().gameLogic->IsBombTime()) record.bonusDraw = record.draws;
        // Judged before the move, which can change the table. With the guide page up, a turn
        // without playable cards does not count as a draw.
        const bool willDraw = LevelPlayer::PlayableCards().empty() && !game.Shows("GameGuideView");
        // Noted before the move is known to succeed, so this list can be longer than the draw
        // count.
        if (willDraw) record.deskBeforeDraws.push_back(DeskCardsLeft());
        if (player.MakeMove()) {
            record.draws += willDraw;
            continue;
        }
        player.GiveUp();
    }
    // Read before the result is awaited, because a win then adds the stock cards to the score.
    record.deskLeft = DeskCardsLeft();
    const int stockLeft = static_cast<int>(CardMgr().handList.size());
    record.isRedRain = game.Shows("GameRedRainView");
    record.roundGold = CardMgr().BondsGold;
    record.deskScore = CardMgr().GameScore;
    player.WaitForResult();
    record.isWin = game.Find(kWin) != nullptr;
    record.stars = CardMgr().StartNum;
    // A final score of 5000 with 600 for the stock left gives 4400. A loss or a red rain keeps the
    // score read earlier.
    if (record.isWin && !record.isRedRain) record.deskScore = CardMgr().GameScore - StockScore(stockLeft);
    return record;
}

}  // namespace

std::vector<DealRecord> PlayDeals(int level, const TrialOptions& options) {
    const ScratchFolder scratch;
    // Seed 2 and level 57 give 2057, so the levels of one trial get different seeds.
    engine::Config config{.dataFolder = scratch.Path(),
                          .assetFolder = options.assets,
                          .seed = options.seed * 1000 + level,
                          .now = kMorning,
                          .timeZone = "UTC"};
    Driver game(config);
    game.SetFrameSeconds(1.f / 30);
    PreparedSave({.level = level, .gold = kGold}).Write();
    LaunchGame(game);
    if (!ShowStartPage(level)) throw std::runtime_error(fmt::format("level {} does not open", level));

    std::vector<DealRecord> records;
    for (int deal = 0; deal < options.deals; ++deal) {
        // A replay deals again at once.
        const auto isReady = [&] {
            return game.CanTap(kPlay) || (game.Shows("GameView") && !game.Shows("GameStartView"));
        };
        if (!game.RunUntil(isReady)) {
            throw std::runtime_error(
                fmt::format("level {} shows no Play button; the pages are {}", level, fmt::join(game.Pages(), ", ")));
        }
        if (game.CanTap(kPlay)) game.Tap(kPlay);
        records.push_back(PlayDeal(game));
        // A fault also discards the records of this level's earlier deals, since the exception
        // leaves before they are returned.
        if (!engine::Faults().empty()) throw std::runtime_error(engine::Faults().front());
        if (deal + 1 < options.deals) LevelPlayer(game).Replay();
    }
    return records;
}

std::string RecordHeader() {
    return "level\tdeal\twin\train\tdraws\tbonus\tstars\tscore\tgold\tdeskLeft\tdeskBeforeDraws";
}

std::string RecordLine(int level, int deal, const DealRecord& record) {
    // The d format prints a bool as 1 or 0 instead of true or false.
    return fmt::format("{}\t{}\t{:d}\t{:d}\t{}\t{}\t{}\t{:.0f}\t{}\t{}\t{}", level, deal, record.isWin,
                       record.isRedRain, record.draws, record.bonusDraw, record.stars, record.deskScore,
                       record.roundGold, record.deskLeft, fmt::join(record.deskBeforeDraws, ","));
}
