#pragma once

#include <array>
#include <string_view>

#include "cardplay/model/card_config_type.h"
#include "engine/scene/node.h"
#include "ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Particles;
class Rig;
class Text;
}  // namespace engine
class Card;
class LevelTestPanels;

/// The page on which a level is played. It shows what the round controller tells it and raises the events of its
/// buttons. Three things it decides itself: the stars, whether the desk is empty, and when the gas bar is full.
class GameView : public UIPage {
public:
    GameView();

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Active() override;

    /// Ends the round and takes its cards, flights and timer off the page.
    void Clear();
    /// Readies the cleared page for a replay.
    void ResetGame();
    /// Lets go of the card containers before the page is destroyed.
    void ClearObj();

    // The bars and buttons. A booster's `num` is its count while the player holds items of it, and else its price.
    void ChangeGoldNum(int num);
    void RefreshFallBackNum(int num);
    void RefreshUiversalNum(int num);
    /// With 0 or less it shows the level's own price.
    void UpdateAddFiveGoldOnView(int showNum);
    /// Brings in the +5 button, and the quit button with it.
    void AddCardButtonAni(int costNum);
    void ResetAddFiveBtn();
    /// Shows the score, and raises an event for each star that is lit or put out.
    void ChangeStarProcess();
    void ShowFallBackObj(bool isShow);
    void ShowWildObj(bool isShow);
    void NoClickGame(bool isShow);
    void ShowSettingBtn(bool isShow);
    void ShowShopBtn(bool isShow);

    // The link bar. A slot is empty (`isNo`), or filled; a filled one shows its face unless that is 0.
    void UpdateLinkGoldNumOnView(int showNum);
    void ClearShowLinkCard();
    void AddLinkCardOnView(int colorNum, bool isNo);
    void GetLinkCardByIndexToUpdate(int index, int colorNum, bool isNo);
    void ResetLinkCardOnView();
    /// These two change the bar's width, and add or remove the last slot.
    void AddLinkAreaLength();
    void ReduceLinkAreaLength();
    void removeLinkCardOnView(int removeIndex);
    void ShowLinkLightSpine(bool isShow);
    /// The icon beside the bar: for the third stage, and for bonus time.
    void ChangeBombIcon(bool isShow);
    void ShowBombCardTypeWhy(bool isShow);

    // The cards. `isLicense` is true for a card that is dealt, and false for one that an undo brings back.
    void AddCardToDeskOnView(Card& card, float deskTime, bool isLicense);
    void AddCardToHandOnView(Card& card, float handTime, bool isLicense);
    /// Notes a stock card's place in its `CardPosInHand`.
    void AddCardToShowHandOnView(Card& card);
    void AddCardToUniversalOnView(Card& card, float time, bool isLicense);
    void ClearHandOnView();
    void ClearShowHandRoot();
    void ClearUniversal();
    void ClearDeskRoot();
    bool NoCardInDesk() const;
    /// Flies gold from the link bar to the counter, and raises its event on landing. `Clear` drops what still flies.
    void CreateAniGold(int num);
    /// Score has no flying label: the star bar alone shows it.
    void CreateAniScore(const engine::Node& /*target*/, float /*num*/) {}

    // The gas bomb and bonus time.
    void AddBombToView(Card& card, float moveTime, float insertTime);
    void FlipBombToView(Card& card, const engine::Node& target, float moveTime, float insertTime);
    /// Adds to the gas bar. A full one leads into bonus time.
    void UpdateBombProcess(float process);
    void ShowBoundsTime(bool isShow);
    void ShowBombProcess(bool isShow);
    void MaskBomb(bool isShow);
    void ResetBombInfo();

    // The poker-hand banner.
    void ShowBombCardType(bool isShow);
    /// `num` is the gold that the hand paid.
    void UpdateStepThreeCardRewardInfo(CardConfigType cardType, int num);
    /// `num` counts the hands of this kind in this bonus time. Raises the event that adds their seconds.
    void UpdateBombCardTypeInfo(CardConfigType cardType, int num);

    engine::Handle<engine::Node> gameUIArea;     ///< Parent of the flying gold labels.
    engine::Handle<engine::Node> resultGoldPos;  ///< Where the stock bonus shows.
    engine::Handle<engine::Node> midAreaObj;     ///< Parent of the countdown bar.
    // What the tutorial points at.
    engine::Handle<engine::Image> guideHandCardImg;
    engine::Handle<engine::Image> fallBackImg;
    engine::Handle<engine::Image> linkProcess;

private:
    static constexpr std::string_view kGasBombAtlas = "GameGasBomb";

    void BindHud();
    void BindLinkBar();
    void BindCardArea();
    void BindBomb();
    void WireButtons();

    static void OnClickShowCardAreaCallBack();
    static void OnClickFallback();
    void OnClickAddCard();
    void OnClickAddInterCard();
    void WatchAdCompeleted();
    static void OnClickExit();
    void OnClickSetting();
    static void OnClickAddGold();

    static void SetStarLit(engine::Particles& marker, bool lit);
    void ShowLinkIcon(bool isShow, std::string_view sprite);
    engine::Node& LayerOf(const Card& card);
    /// Names the hand on the banner, and gives the part that it has shown: the one for gold, or for seconds.
    engine::Node& ShowHand(CardConfigType cardType, bool withSeconds);
    void CloudClose();
    void CloudOpen();

    engine::Handle<engine::Button> shopBun;
    engine::Handle<engine::Text> goldNum;
    engine::Handle<engine::Node> starProcess;
    float starProcessWidth = 0;
    std::array<engine::Handle<engine::Particles>, 3> particleStars;  ///< Active while their star is lit.
    engine::Handle<engine::Node> settingBtn;
    engine::Handle<engine::Node> endPivonObj;
    engine::Handle<engine::Node> wildObj;
    engine::Handle<engine::Node> addCardPro;
    engine::Vec2 addCardPos{};
    bool isClick = false;  ///< The +5 button has risen, and answers.
    engine::Handle<engine::Node> noClickGame;
    engine::Handle<LevelTestPanels> testPanels_;

    engine::Handle<engine::Text> linkGoldNum;
    engine::Handle<engine::Node> linkItem;
    engine::Handle<engine::Rig> linkLight;
    engine::Handle<engine::Image> bombIcon;
    float linkAreaWidth = 0;

    engine::Handle<engine::Node> deskCardroot;
    engine::Handle<engine::Node> layerBase;
    engine::Handle<engine::Node> handCardRoot;
    engine::Handle<engine::Node> showHandCardRoot;
    engine::Handle<engine::Node> universalRoot;

    engine::Handle<engine::Node> maskBombObj;
    engine::Handle<engine::Node> bombParentObj;
    engine::Handle<engine::Node> boundsTimeObj;
    engine::Handle<engine::Node> bombProcessGroundObj;
    engine::Handle<engine::Image> bombProcess;
    engine::Handle<engine::Node> bombCardTypeObj;
};
