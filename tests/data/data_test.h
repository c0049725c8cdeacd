#pragma once

#include <map>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/read_row.h"
#include "data/tables/table_mgr.h"
#include "engine/core/log.h"
#include "support/saves.h"

/// For tests of the tables and the progress that need no page.
class DataTest : public SavedGameTest {
protected:
    /// Before the engine starts: puts in a table of that kind whose cells are all 1, and flags false, but for the
    /// given columns.
    template <class Row>
    void UseTable(const std::vector<std::map<std::string, std::string>>& rows, std::string_view island = "") {
        std::vector<std::string> lines(rows.size() + 1);
        const Row blank;
        ForEachColumn(blank, [&](std::string_view column, const auto&) {
            std::string fill = "1";
            if constexpr (requires { Row::kFlagColumns; }) {
                if (std::ranges::find(Row::kFlagColumns, column) != Row::kFlagColumns.end()) fill = "false";
            }
            lines[0] += fmt::format("{}\t", column);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto cell = rows[i].find(std::string(column));
                lines[i + 1] += (cell == rows[i].end() ? fill : cell->second) + '\t';
            }
        });
        ReplaceAsset(fmt::format("Data/{}{}.tsv", Row::kTypeName, island), fmt::to_string(fmt::join(lines, "\n")));
    }

    /// Starts the managers with no scene, and builds the records from the files.
    GamePlayManager& StartManagers() {
        if (!game) StartEngine();
        TableMgr::GetInstance().LoadTables();
        HeldraCenter::GetInstance().Start();
        PlayMgr().InitPlayerData(false);
        return PlayMgr();
    }

    GamePlayManager& StartManagersAt(const Progress& progress, const Edit& edit = {}) {
        Prepare(progress, edit);
        return StartManagers();
    }

    /// Matches `engine::RecentLog()`.
    static auto Logged(const char* text) {
        return testing::Contains(testing::Field(&engine::LogEntry::text, testing::HasSubstr(text)));
    }
};
