/*
 * Fills one leaderboard row from a ranked entry. InitData stores the entry and InitUI draws it,
 * choosing medal, colours and face from the place, the type and the robot id. The place must
 * already be set by pk::Rank.
 */
#include "map/pk/game_robate_item.h"

#include "core/resources/asset_path.h"
#include "data/util/game_util.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr int kLastMedal = 3;
constexpr int kLastOrange = 6;
/// Further robots wear the same faces again.
constexpr int kRobotFaces = 19;

std::string LeaderSprite(const std::string& name) {
    return AssetPath::Sprite("GameKingPk", "img_pk_leader_" + name);
}

}  // namespace

void GameRobateItem::InitData(RobateData entry) {
    robateData = std::move(entry);
    InitUI();
}

void GameRobateItem::InitUI() {
    const Node& row = GetNode();
    const int place = robateData.RobateRankId;
    const bool isMine = robateData.CurRobateType == RobateType::my;
    row.Get<Text>("rankInfo/name").SetText(robateData.RobateName);
    row.Get<Text>("rankInfo/goldArea/gold").SetText(GameUtil::FromatKNumber(robateData.RobateGold));
    if (!isMine) {
        // Ids count from 1, so 19 gives face 19 and 20 starts again at face 1.
        const int face = (robateData.robotId - 1) % kRobotFaces + 1;
        row.Get<Image>("rankInfo/face").SetSprite(LeaderSprite("face" + std::to_string(face)));
    }
    row.At("my").SetActive(isMine);

    const bool hasMedal = place <= kLastMedal;
    row.At("rankId").SetActive(hasMedal);
    if (hasMedal) row.Get<Image>("rankId").SetSprite(LeaderSprite("number" + std::to_string(place)));
    row.Get<Text>("rankInfo/place").SetText(hasMedal ? "" : std::to_string(place));

    // Place 2 uses red1 with redbg, place 5 orange with orangebg, and place 7 yellow with
    // yellowbg. Only the red row has a name that differs from its colour.
    const std::string colour = hasMedal ? "red" : place <= kLastOrange ? "orange" : "yellow";
    row.Get<Image>("rankInfo").SetSprite(LeaderSprite(hasMedal ? "red1" : colour));
    row.Get<Image>("rankInfo/goldArea").SetSprite(LeaderSprite(colour + "bg"));
}
