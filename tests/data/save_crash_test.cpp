#include <gtest/gtest.h>

#include "data/records/player_data.h"
#include "data/records/player_game_data.h"
#include "data/storage/nrbf/nrbf.h"
#include "data/storage/save_journal.h"
#include "support/simulated_disk.h"

namespace {

namespace fs = std::filesystem;

const SavePaths kPaths{{"/saves/player.data", "/saves/game.data"}, "/saves/journal"};
constexpr std::string_view kPurchase = "purchase 1";
constexpr std::string_view kWin = "level 1 play 1";
constexpr int kBonus = 50;
constexpr std::array<std::string_view, 3> kParts{"red rain", "piggy bank", "item reward"};

std::string PartName(std::string_view part) {
    return fmt::format("{}, {}", kWin, part);
}

/// The records as the credits change them, each credit in its own currency: gold for one paid in one record and
/// marked in the other, wild cards for one paid and marked in the player's record, extra cards for a purchase, which
/// is marked by its name. A win's Level Bonus is reward gold, its level marked in the game's record; of the parts paid
/// after it, the piggy bank's gold goes to the game's record, the others each to a counter of the player's.
class Play {
public:
    explicit Play(const std::shared_ptr<SimulatedDisk>& disk) : journal(disk, kPaths, [](std::string_view) {}) {
        if (const auto bytes = journal.Read(0)) player = nrbf::Deserialize<HeldraPlayerData>(*bytes);
        if (const auto bytes = journal.Read(1)) game = nrbf::Deserialize<HeldraPlayerGameData>(*bytes);
        if (!game.PiggyBankData) game.PiggyBankData.emplace();
        if (!game.InterADData) game.InterADData.emplace();
    }

    /// Every save counts in its record, so that a file older than another shows it.
    void SavePlayer() {
        ++player.TotalPlayLevelNum;
        journal.Save(0, nrbf::Serialize(player));
    }
    void SaveGame() {
        ++game.InterADData->CountIndex;
        journal.Save(1, nrbf::Serialize(game));
    }

    void TwoFileCredit(int id) {
        journal.Commit([&] {
            player.PlayerGold += 100;
            SavePlayer();
            game.PiggyBankData->BuyRewards.push_back(id);
            SaveGame();
        });
    }
    void OneFileCredit(int id) {
        journal.Commit([&] {
            ++player.PlayerUniversal;
            player.StarRewardLevel.push_back(id);
            SavePlayer();
        });
    }
    /// As the store reports it at every start until it is done.
    void ReportPurchase() {
        if (journal.IsMade(kPurchase)) return;
        journal.Commit(
            [&] {
                ++player.PlayerAddFive;
                SavePlayer();
            },
            kPurchase);
    }
    /// The win's change, unless it was made, then each part that is not paid yet in a change of its own.
    void EndLevel() {
        if (!journal.IsMade(kWin)) {
            journal.Commit(
                [&] {
                    player.PlayerNoIapGold += kBonus;
                    SavePlayer();
                    game.MapDatas.push_back({.MapId = 1});
                    SaveGame();
                },
                kWin);
        }
        if (!journal.IsMade(kWin)) return;
        for (const std::string_view part : kParts) {
            if (journal.IsMade(PartName(part))) continue;
            journal.Commit([&] { Pay(part); }, PartName(part));
        }
    }
    void Pay(std::string_view part) {
        if (part == "piggy bank") {
            ++game.PiggyBankData->SaveGold;
            SaveGame();
            return;
        }
        ++(part == "red rain" ? player.PlayerBackCard : player.PlayerFreeCard);
        SavePlayer();
    }
    int Paid(std::string_view part) const {
        if (part == "piggy bank") return static_cast<int>(game.PiggyBankData->SaveGold);
        return part == "red rain" ? player.PlayerBackCard : player.PlayerFreeCard;
    }
    /// Both records as the cloud holds them, in one change.
    void Download() {
        journal.Commit([&] {
            player.PlayerGold = 100 * 7;
            game.PiggyBankData->BuyRewards.assign(7, 70);
            SavePlayer();
            SaveGame();
        });
    }
    /// Until the worker reaches that step of the game's file, while what is before it is written.
    void WhileWritingTheGameFile(SimulatedDisk& disk, const std::function<void()>& meanwhile) {
        disk.PauseBefore(WriteStep::Rename, kPaths.records[1]);
        TwoFileCredit(2);
        disk.WaitUntilPaused();
        meanwhile();
        disk.Resume();
        journal.Flush();
    }

    SaveJournal journal;
    HeldraPlayerData player;
    HeldraPlayerGameData game;
};

struct Script {
    const char* name;
    /// Before the power can be cut.
    std::function<void(Play&)> prepare;
    std::function<void(Play&, SimulatedDisk&)> run;
};

/// How many saves of each record had been made by the newest of its copies that was safe at the cut: its file and the
/// journal's record.
std::array<int, kRecordCount> SavesSynced(SimulatedDisk& safe) {
    std::array<int, kRecordCount> saves{};
    const auto journal = DecodeSnapshot(safe.Read(kPaths.journal).value_or(""), kPaths.FileNames());
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        for (const auto& bytes :
             {safe.Read(kPaths.records[i]),
              journal && journal->records[i] ? std::optional(*journal->records[i]) : std::nullopt}) {
            if (!bytes || bytes->empty()) continue;
            const float count = i == 0 ? nrbf::Deserialize<HeldraPlayerData>(*bytes).TotalPlayLevelNum
                                       : nrbf::Deserialize<HeldraPlayerGameData>(*bytes).InterADData.value().CountIndex;
            saves[i] = std::max(saves[i], static_cast<int>(count));
        }
    }
    return saves;
}

class SaveCrashes : public testing::Test {
protected:
    /// What a start finds: each credit paid and marked, or neither; no record older than a copy that was safe.
    static void ExpectSound(const std::shared_ptr<SimulatedDisk>& survivor,
                            const std::array<int, kRecordCount>& synced) {
        Play start(survivor);
        const auto& marks = start.game.PiggyBankData->BuyRewards;
        EXPECT_EQ(start.player.PlayerGold, 100 * static_cast<int>(marks.size()));
        EXPECT_EQ(start.player.PlayerUniversal, static_cast<int>(start.player.StarRewardLevel.size()));
        EXPECT_EQ(start.player.PlayerAddFive, start.journal.IsMade(kPurchase) ? 1 : 0);
        const bool isWon = start.journal.IsMade(kWin);
        EXPECT_EQ(start.player.PlayerNoIapGold, isWon ? kBonus : 0);
        EXPECT_EQ(start.game.MapDatas.size(), isWon ? 1U : 0U);
        for (const std::string_view part : kParts) {
            const bool isPaid = start.journal.IsMade(PartName(part));
            EXPECT_EQ(start.Paid(part), isPaid ? 1 : 0) << part;
            EXPECT_TRUE(isWon || !isPaid) << part;
        }
        EXPECT_GE(start.player.TotalPlayLevelNum, synced[0]);
        EXPECT_GE(start.game.InterADData->CountIndex, synced[1]);
        for (const std::string& name : survivor->List("/saves")) EXPECT_FALSE(name.ends_with(".tmp")) << name;

        start.ReportPurchase();
        EXPECT_EQ(start.player.PlayerAddFive, 1) << "paid once";
        start.EndLevel();
        EXPECT_EQ(start.player.PlayerNoIapGold, kBonus) << "paid once";
        for (const std::string_view part : kParts) EXPECT_EQ(start.Paid(part), 1) << part << " paid once";
    }

    /// Cuts the power at every step of the script in turn, and starts on each disk that the cut may leave.
    static void CutEverywhere(const Script& script) {
        SCOPED_TRACE(script.name);
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE("cut at step " + std::to_string(cut));
            const auto disk = std::make_shared<SimulatedDisk>();
            {
                Play earlier(disk);
                earlier.TwoFileCredit(1);
                earlier.OneFileCredit(1);
                if (script.prepare) script.prepare(earlier);
            }
            disk->CutPowerAt(cut);
            {
                Play play(disk);
                script.run(play, *disk);
            }
            const auto survivors = disk->Survivors();
            const auto synced = SavesSynced(*survivors.front());
            for (const auto& survivor : survivors) ExpectSound(survivor, synced);
            if (!disk->IsCut() || HasFailure()) return;
        }
    }
};

TEST_F(SaveCrashes, EveryCreditIsPaidAndMarkedOrNeitherWhereverThePowerIsCut) {
    const Script scripts[] = {
        {"a two-file credit", {}, [](Play& play, SimulatedDisk&) { play.TwoFileCredit(2); }},
        {"a one-file change while a two-file one is half written",
         {},
         [](Play& play, SimulatedDisk& disk) { play.WhileWritingTheGameFile(disk, [&] { play.OneFileCredit(2); }); }},
        {"a plain save between",
         {},
         [](Play& play, SimulatedDisk& disk) {
             play.WhileWritingTheGameFile(disk, [&] { play.SavePlayer(); });
             play.OneFileCredit(3);
         }},
        {"a download that lands late",
         {},
         [](Play& play, SimulatedDisk& disk) { play.WhileWritingTheGameFile(disk, [&] { play.Download(); }); }},
        {"a purchase", {}, [](Play& play, SimulatedDisk&) { play.ReportPurchase(); }},
        {"a purchase reported again after 150 named changes",
         [](Play& play) {
             play.ReportPurchase();
             for (int change = 0; change < 150; ++change) play.journal.Commit([] {}, fmt::format("change {}", change));
         },
         [](Play& play, SimulatedDisk&) {
             play.ReportPurchase();
             play.TwoFileCredit(2);
         }},
        {"a win with its bonus", {}, [](Play& play, SimulatedDisk&) { play.EndLevel(); }},
    };
    for (const Script& script : scripts) CutEverywhere(script);
}

}  // namespace
