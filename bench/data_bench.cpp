#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/game.h"
#include "data/storage/storage_tool.h"
#include "data/tables/table_mgr.h"
#include "data/util/island_levels.h"
#include "driver/lib/prepared_save.h"

namespace {

/// The engine on a scratch data folder, without a scene.
class ScratchGame {
public:
    ScratchGame() : game_(engine::Config{.dataFolder = folder_}) {}
    ~ScratchGame() {
        StorageTool::Flush();
        remove_all(folder_);
    }

private:
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / fmt::format("heldra-bench-{}", getpid());
    Game game_;
};

/// Budget: 50 ms, with all 300 levels in the tables.
void LoadAllTables(benchmark::State& state) {
    std::optional<ScratchGame> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace();
        state.ResumeTiming();
        TableMgr::GetInstance().LoadTables();
    }
    state.counters["levels"] = static_cast<double>(TableMgr::GetInstance().GetMapDataList(0).size());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(30);

/// Budget: 0.3 ms of the calling thread, while the worker is writing.
void SaveFinishedGame(benchmark::State& state) {
    const ScratchGame game;
    const PreparedSave save({.level = kLastLevel});
    for (auto _ : state) {
        StorageTool::SaveClassToLocal(save.player);
        StorageTool::SaveClassToLocal(save.game);
    }
}
BENCHMARK(SaveFinishedGame)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Budget: 1 ms of the calling thread for a change of both records of a finished game, as a win makes it, while the
/// worker syncs the journal and the files.
void SaveFinishedGameTogether(benchmark::State& state) {
    const ScratchGame game;
    PreparedSave save({.level = kLastLevel});
    for (auto _ : state) {
        StorageTool::SaveTogether([&] {
            ++save.player.PlayerGold;
            StorageTool::SaveClassToLocal(save.player);
            StorageTool::SaveClassToLocal(save.game);
        });
    }
    StorageTool::Flush();
    state.counters["bytes"] =
        static_cast<double>(nrbf::Serialize(save.player).size() + nrbf::Serialize(save.game).size());
    state.counters["journal"] = static_cast<double>(file_size(StorageTool::JournalPath()));
}
BENCHMARK(SaveFinishedGameTogether)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// What a change of the play manager adds: a copy of both records, put back if the change throws halfway.
void CopyFinishedGameRecords(benchmark::State& state) {
    const ScratchGame game;
    PreparedSave save({.level = kLastLevel});
    for (auto _ : state) {
        HeldraPlayerData player = save.player;
        HeldraPlayerGameData records = save.game;
        benchmark::DoNotOptimize(player);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(CopyFinishedGameRecords)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
