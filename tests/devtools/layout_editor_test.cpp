/*
 * Builds card layouts in the editor by tapping its tools, and compares the level file it writes
 * with the expected text. Open comes first, because the export folder has to be set before the
 * engine starts. Cards are found by layer and number, so a test has to know which number the
 * editor gives next.
 */
#include <gmock/gmock.h>

#include "devtools/developer_test.h"
#include "engine/files/files.h"

using namespace testing;

namespace {

struct LayoutEditor : DeveloperTest {
    void Open(const std::filesystem::path& exportFolder) {
        UseSettings({{"layoutExportFolder", exportFolder}});
        StartEngine();
        game->Start("LayoutEditor");
        game->RunFrames(2);
    }

    static std::string Tool(std::string_view name) {
        return fmt::format("LayoutEditor/GameCardArea/HandCardArea/HandCard/{}", name);
    }
    static std::string Card(int layer, int number) {
        return fmt::format("LayoutEditor/GameCardArea/DeskCardArea/layer{}/card{}", layer, number);
    }

    // Layout positions count from pixel (960, 470) with y upwards, so (-100, 50) is dropped at
    // pixel (860, 420).
    void MoveTo(const std::string& card, float x, float y) { Drag(card, {960 + x, 470 - y}); }
    void Place(int layer, int number, float x, float y) {
        Tap(Tool("BtnAddCard"));
        MoveTo(Card(layer, number), x, y);
    }
    void Delete(const std::string& card) {
        game->Tap(card);
        Tap(Tool("BtnDelCard"));
    }

    std::string Export() {
        Tap(Tool("BtnCreate"));
        return engine::ReadFile(folder / "out/sLevel.csv").value_or("no file");
    }
};

TEST_F(LayoutEditor, ExportsTheCoversAsTheCardsLieNow) {
    Open(folder / "out");
    EXPECT_EQ(Export(), "allLayers\n0,");
    Place(1, 1, -100, 50);
    Place(1, 2, 100, 50);
    Tap(Tool("BtnAddLayer"));
    Place(2, 3, 0, 50);
    Enter(Tool("InputRotate"), "15");
    // Card 3 lies over cards 1 and 2, so its mask2 is 1&2 and each of them names 3 in fmask1.
    // Nothing lies on layer 2, hence the null.
    EXPECT_EQ(Export(),
              "allLayers,layer1,pos1,rota1,fmask1,layer2,pos2,rota2,mask2,fmask2\n"
              "2,1&2,-100&50|100&50,0&0,3|3,3,0&50,15,1&2,null");

    MoveTo(Card(2, 3), 56, 50);  // now it only touches card 1
    // A turn of -15 is written as 345, and text that is not a number leaves the turn as it was.
    Enter(Tool("InputRotate"), "-15");
    Enter(Tool("InputRotate"), "a bit");
    EXPECT_THAT(Export(), EndsWith("\n2,1&2,-100&50|100&50,0&0,0|3,3,56&50,345,2,null"));
}

TEST_F(LayoutEditor, UsesNumbersAgainAndLeavesEmptyLayersOut) {
    Open(folder / "out");
    Place(1, 1, -600, 0);
    Place(1, 2, -300, 0);
    Delete(Card(1, 2));
    Delete(Card(1, 1));
    Tap(Tool("BtnDelCard"));
    Tap(Tool("BtnAddLayer"));
    // Freed numbers return in the order they were freed: 2 was deleted before 1, so it comes
    // first, and 3 is new.
    Place(2, 2, 200, 0);
    Place(2, 1, 400, 0);
    Place(2, 3, 600, 0);
    Tap(Tool("BtnAddLayer"));
    // Layers 1 and 3 are empty, so the one filled layer is written as layer1.
    EXPECT_EQ(Export(), "allLayers,layer1,pos1,rota1,fmask1\n1,2&1&3,200&0|400&0|600&0,0&0&0,null");
}

TEST_F(LayoutEditor, SaysSoWhenItCannotWrite) {
    // /dev/null is not a folder, so no folder can be made below it.
    Open("/dev/null/out");
    Tap(Tool("BtnCreate"));
    EXPECT_EQ(game->TextOf("TipView/bg/TitleText"), "Cannot write /dev/null/out/sLevel.csv");
}

}  // namespace
