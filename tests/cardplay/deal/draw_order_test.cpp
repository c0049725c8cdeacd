/*
 * Deals one level from a fixed seed and compares the desk, the stock and the first rain wave with
 * recorded results. The three are read in the order in which they draw from the shared generator.
 */
#include "cardplay/model/game_card_manager.h"
#include "cardplay/red_rain/rain_waves.h"
#include "core/managers.h"
#include "data/util/game_util.h"
#include "support/faces.h"
#include "support/level_test.h"

using DrawOrder = LevelTest;

// Library, bomb, stock and rain share one generator, so a draw that is added, dropped or moved changes all that follow.
TEST_F(DrawOrder, OneSeedGivesOneLevel) {
    library = {kLevel, 27, 2, 4, "1,5|2,5|3,5|4,5"};
    weights.offs = "2,7";
    bomb.bornProbality = "1,100";
    rain.moveTime = "2,3,4";
    LayOut({3}, 6);
    OpenStartPage();
    // Seeded after the start page has opened and right before Play, so that earlier draws cannot
    // shift the sequence.
    GameUtil::Random() = engine::Random(7);
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");

    std::vector<int> deskFaces;
    for (const CardBaseData& card : CardMgr().cardLibs) deskFaces.push_back(card.ColorNum);
    EXPECT_EQ(deskFaces, Faces("Tc Jc Qc Kc Ac 2h Ad Kc Qs Jd Ts 9h 8s 9s 8h 9d 8c 2c 3d 2d 3c 2h As 2s 3s 4s 5s"));

    player->WaitForTurn();
    while (!CardMgr().handList.empty()) ASSERT_TRUE(player->Draw());
    std::vector<int> stockFaces;
    for (const RoundCard& card : CardMgr().showHandList) stockFaces.push_back(card->ColorNum);
    EXPECT_EQ(stockFaces, Faces("2c Qc 7d Js Js Qh"));

    using testing::FieldsAre;
    using testing::FloatNear;
    // This wave continues the sequence where the deal left it, so it also notices an extra draw
    // that left the faces above unchanged.
    EXPECT_THAT(RainWaves(rain).Next(GameUtil::Random()),
                testing::ElementsAre(FieldsAre(FloatNear(0, 1), 105, 3), FieldsAre(FloatNear(-800, 1), 113, 2)));
}
