#pragma once

#include <string>

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "features/tasks/game_task_manager.h"
#include "support/saves.h"

/// A player at the start of island 2, where every feature is open, with small tables that tuning leaves alone.
class LiveFeaturesTest : public SavedGameTest {
protected:
    static constexpr double kHour = 3600, kDay = 24 * kHour;
    static constexpr int kFreeCoins = 100, kBoxGold = 1000;
    static constexpr Progress kPlayer{.level = 16, .gold = 0};

    const std::string kIsland = "GameIsLandView/UILayer/";
    const std::string kTasks = "GameTaskView/PanelArea/backGround/";
    const std::string kTaskRows = kTasks + "taskPanel/taskScroll/Viewport/Content";
    const std::string kBox = kTasks + "dailyPanel/collectBtn";
    const std::string kCoins = "GameDailyView/PanelArea/backGround/";
    const std::string kSign = "GameSevenSignView/PanelArea/";
    const std::string kPiggyButton = kIsland + "ComponentRightArea/PiggyBankItem";
    const std::string kClaim = "GameADConfirmView/PanelArea/backGround/bottomArea/Btn_Later";
    const std::string kWatch = "GameADConfirmView/PanelArea/backGround/bottomArea/Btn_Watch";
    const std::string kTake = "GameGetRewardView/Btn_Get";

    LiveFeaturesTest() {
        UseTasks(
            "4\t4\tWin\t1,10\t3\tfalse\tfalse\t0\t2\n"
            "5\t3\tStars\t4,2\t3\tfalse\tfalse\t0\t10\n");
    }

    /// Free coins every hour, the box, a piggy bank of seven days, and these rows.
    void UseTasks(const std::string& dailyRows) {
        ReplaceAsset("Data/HeldraTaskConfig.tsv",
                     "id\ttaskType\ttaskDes\ttaskReward\tappear\tisLoop\tisStepRefresh\ttime\tcomplete\n"
                     "1\t1\tCoins\t1,100|4,1\t1\tfalse\tfalse\t60\t1\n"
                     "2\t2\tBox\t1,1000\t1\tfalse\tfalse\t0\t1\n"
                     "3\t6\tPig\t5000,13|20000,14\t1\tfalse\tfalse\t10080\t1\n" +
                         dailyRows);
    }

    static int Gold() { return PlayMgr().GetPlayerGoldNum(); }

    /// The number on the dot of an island button; empty while the dot is hidden.
    std::string DotOf(const std::string& button) const {
        const std::string number = button + "/redPoint/GameRedPoint/showNum";
        return game->Find(number) ? game->TextOf(number) : "";
    }

    /// The path of a part of a list's row. Rows share a name, so this one is renamed.
    std::string InRow(const std::string& list, int index, const std::string& part) const {
        engine::Node& row = game->At(list).Child(index);
        row.SetName("row" + std::to_string(index));
        return list + "/" + row.Name() + "/" + part;
    }

    void TakeReward() {
        Tap(kTake);
        game->Run(0.3);
    }
};
