#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cardplay/model/card_base_data.h"
#include "cardplay/model/card_config_type.h"
#include "data/rewards/game_prop_item_data.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"

namespace engine {
class Node;
struct Sprite;
}  // namespace engine
class Card;
class GameLevelItem;
class GameTimeProcess;
enum class GuideStep;

/// The helpers that the whole game shares, and its one random generator.
class GameUtil {
public:
    using LevelItems = std::span<const engine::Handle<GameLevelItem>>;

    /// The digit sprites.
    static constexpr std::string_view sprite_root = "GUI/Atlas/GameViewRes/img_card_add_number";

    GameUtil() = delete;

    /// Every draw of the game takes its next number from here.
    static engine::Random& Random();
    /// A draw from `min` to `max`, both included.
    static int Draw(int min, int max) { return Random().Range(min, max + 1); }

    // Time and formatting.
    /// Unix time in seconds or, with false, milliseconds. Rounded to the nearest, a half to the even one.
    static std::int64_t GetTimeStamp(bool bflag = true);
    /// "1,234,567".
    static std::string GoldFormat(int glod);
    /// "9999", then "10k".
    static std::string FromatKNumber(int num);
    /// "01:02:05".
    static std::string TransTimeHourIntToString(int second);
    /// "02d 05h".
    static std::string TransTimeDay(int second);
    /// The lower of the design size's two ratios to the screen.
    static float GetScreenRote();

    // Islands and levels. Without a `mapId`, the selected island is meant.
    static int GetStartLevelByMapId();
    static int GetEndLevelByMapId();
    /// The island's first level.
    static int GetTestLevelByMapId(int mapId);
    /// The island's level count.
    static int GetTestEndByMapId(int mapId);
    static int GetMapIdByLevelId(int levelId);
    static bool LevelIsBossById(int level);
    static bool CheckLevel(std::span<const std::string_view> allLevels, int level);
    /// The id of the branch that holds the level, or -1.
    static int CheckTargetLevelInCludeBranch(int levelId);
    /// The id of the branch that holds the box, or -1.
    static int CheckBoxIdInIsland(int boxId);
    static bool CheckBranchIdIsLast(int branchId, int levelId);

    // Level markers. Where there is no answer, the first marker is given.
    static engine::Handle<GameLevelItem> GetLevelItemByLevelId(int levelId, LevelItems levelList);
    static engine::Handle<GameLevelItem> GetBranchRootByBranchId(int branchId, LevelItems levelList);
    static engine::Handle<GameLevelItem> GetNextLevelItemByLevelId(int levelId, LevelItems levelList);

    // The tutorial.
    static bool CheckCurLevelIsGuide(GuideStep guideStep, int curLevelId);
    /// Makes the step the current one if it is due on this level and not done yet.
    static void CheckGuide(GuideStep guideStep, int curLevelId);

    // Rewards and ads.
    static const engine::Sprite* GetItemSprite(PropItemType itemId);
    /// `rewards` is a list of pairs, as in "1,500|5,2".
    static GamePropItemData GetPropItemData(RewardFromType from, std::string_view rewards);
    static GamePropItemData GetShopReward(int shopId, RewardFromType from);
    /// Whether a win of the level may draw a reward.
    static bool CheckLevelReward(int mapId, int levelId);
    /// Draws one: pairs with '&' between them, for `ParseItems(text, '&')`, or an empty text.
    static std::string RanLevelRaward(int mapId, int levelId);
    /// The highest star tier reached, or 0.
    static int GetStarRewardLevel();
    static bool CanWatchShopAD();
    static bool CanWatchADAddCard();

    // The card rules, on the round in play. cardplay/round/game_util_cards.cpp defines them.
    static std::shared_ptr<CardBaseData> CreateCardBaseData(int colorNum, CardBaseData::CardArea area, bool isBack);
    /// A new widget at the top of the scene, not clickable yet.
    static Card& CreateCard(std::shared_ptr<CardBaseData> cardData);
    /// The sprite name of a face: "p_hearts_12".
    static std::string GetNameByColorNum(int colorNum);
    static bool CheckDeskIsHaveCard() { return CheckDeskCardNum() > 0; }
    static int CheckDeskCardNum();
    /// Whether the card may go onto the waste.
    static bool CheckCurCardWithShowHandCardIsLink(const CardBaseData& clickCard);
    /// Whether the desk card is still covered.
    static bool CheckTopIsCard(const CardBaseData& targetCard);
    /// Whether an uncovered card is a neighbour of the waste's top. With `isPlayAni` those cards wiggle.
    static bool FindDeskLinkHand(bool isPlayAni);
    /// The poker hand in the link queue.
    static CardConfigType CheckCardType();
    static bool CheckHuangJia();
    static bool CheckTongHua();
    static bool CheckShunZi();
    static bool CheckHuLu();
    static bool CheckLianPai();
    static int GetCardTypeGold(CardConfigType cardType);
    static float GetLinkCardTypeScore(CardConfigType cardType);
    /// Draws the desk card that gets the gas bomb; none if the layer drawn is empty.
    static engine::Handle<Card> GasBombProbality();

    // The faces of stock cards; `isAdd` for those of a refill. cardplay/deal/game_util_stock.cpp defines them.
    /// Makes the next card likelier to help.
    static void AddProbability();
    static CardBaseData GetHandCardData(bool isAdd);
    /// Draws the class into `GameLevelManager::cardBornType`.
    static void RandHandCardtype(bool isAdd);
    /// Ranks, unlike the other two, which draw a face.
    static std::vector<int> GetS1Card();
    static int GetS2Card();
    static int GetS3Card();

    // Widgets. They are defined with the level page.
    static GameTimeProcess& AddTimeProcess(engine::Node& parent);
    /// A gold label that rises from the target and fades.
    static void CreateAniGoldOne(engine::Node& parent, const engine::Node& targetTransform, float num);
};
