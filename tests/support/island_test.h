#pragma once

#include <string>

#include <fmt/format.h>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "driver/lib/island_walker.h"
#include "map/island/game_island_view.h"
#include "support/saves.h"
#include "ui/page_mgr.h"

/// The game on a plain first island: fixed boxes after levels 2 and 8, a treasure game after level 4, a branch of
/// levels 10 to 12 that ends in a box, and bosses at 5 and 15.
class IslandTest : public SavedGameTest {
protected:
    static constexpr int kGold = Progress{}.gold;

    IslandTest() {
        UseTreasure("3", "1,70|4,1|5,1");
        ReplaceAsset("Data/HeldraLevelPosConfig.tsv",
                     "id\tlevelPos\trealLevelId\n"
                     "1\t-600,0|-500,0|-400,0|-300,0|-200,0|-100,0|0,0|100,0|200,0|300,0|400,0|500,0|620,0\t"
                     "1,2,3,4,5,6,7,8,9,s1,13,14,15\n"
                     "2\t0,0|100,0\t16,17\n");
        ReplaceAsset("Data/HeldraBoxPosConfig.tsv",
                     "id\tboxPos\tmoveBoxPos\tboxId\n"
                     "1\t-500,200|-300,200|100,200\t-500,245|-300,245|100,245\t1,2,3\n"
                     "2\tnull\tnull\tnull\n");
        ReplaceAsset("Data/HeldraBranchLevelConfig.tsv",
                     "id\tmapId\tallLevels\tlevelPos\tboxId\tboxPos\tmoveBoxPos\tlevelNum\tshowLevel\tjump\n"
                     "1\t1\t10,11,12\t-400,0|-200,0|0,0\t4\t300,0\t300,45\t3\t10+\tnull\n");
    }

    /// Before the engine starts: the bomb rule and the pool of the treasure game.
    void UseTreasure(std::string_view rule, std::string_view pool) {
        ReplaceAsset("Data/HeldraGameLevelData.tsv",
                     fmt::format("id\ttotalLevel\ttotalBox\tboxInfo\tbossLevel\tlandName\tgameSceneImg\tlandImg\t"
                                 "isLandBottomImg\tisLandImg\tcostStar\tshowRoll\tbox1\tbox2\tbox3\tbox4\tbox5\tbox6\t"
                                 "ranBoxReward\n"
                                 "1\t15\t4\t2,4,8,12\t5,15\tOne\tdesk_1\ttile_1\tsea_1\tisland_1\t0\t8\t"
                                 "1|1*500,5*2\t2|{}\t1|1*30\t1|1*4000\tnull\tnull\t{}\n"
                                 "2\t32\t0\t47\t47\tTwo\tdesk_2\ttile_2\tsea_2\tisland_2\t0\t8\t"
                                 "null\tnull\tnull\tnull\tnull\tnull\t1,1\n",
                                 rule, pool));
    }

    static std::string Marker(std::string_view entry) {
        return fmt::format("GameIsLandView/GameIslandLayer/GameLayer/LevelRoot/level{}", entry);
    }

    /// Comes back to the island as the result page does after a win.
    static void ReturnFromWinning(int level) {
        PageMgr::CloseAndDestroyPage("GameBranchLevelView", true);
        PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
        PlayMgr().selectLevelId = level;
        PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddLevelId(change); });
        PageMgr::ShowPage<GameIsLandView>();
    }

    /// The name of the marker or box that the topmost arrow stands on.
    std::string UnderArrow() const {
        const engine::Node* branch = game->Find("GameBranchLevelView/PanelArea/BackGround");
        const engine::Node& layer = branch ? *branch : game->At("GameIsLandView/GameIslandLayer/GameLayer");
        const engine::Vec2 arrow = layer.At("LevelArrow").WorldPosition();
        for (const char* root : {"LevelRoot", "BoxRoot"}) {
            for (const engine::Node* place : layer.At(root).Children()) {
                if (glm::distance(place->WorldPosition(), arrow) < 50) return place->Name();
            }
        }
        return "nothing";
    }

    IslandWalker Walker() { return {*game, diary}; }

    IslandWalker::Diary diary;
};
