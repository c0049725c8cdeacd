/*
 * Shows a card's model and turns input into events. CardData has to be set before InitCard runs
 * and before any input arrives, since both read it without a test. Awake fetches the child widgets
 * and leaves the card unclickable, so its owner must switch clicks on.
 */
#include "cardplay/card/card.h"

#include <algorithm>

#include "cardplay/deal/game_level_manager.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "data/util/game_util.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;
using Prop = CardBaseData::CardPropType;

namespace {

constexpr std::string_view kWildSprite = "GUI/Atlas/Card/p_wild";
constexpr std::string_view kBonusSprite = "GUI/Atlas/Card/p_bonus";
constexpr std::string_view kBlankSprite = "GUI/Atlas/Card/p_blank";
constexpr std::string_view kTreasureAtlas = "GameTreasureBox";
constexpr Vec2 kBoxCardSize{190, 286};
constexpr float kHalfHeight = 118;
constexpr int kJack = 11;

// The wild test comes first, so a wild card shows the wild back whatever its CardProp is.
std::string_view BackSprite(const CardBaseData& card) {
    if (card.Universal) return kWildSprite;
    // The treasure game is about finding its bomb, so its cards keep the plain back.
    if (card.CardProp == Prop::None || card.CardProp == Prop::box) return Card::kBackSprite;
    return kBonusSprite;
}

}  // namespace

std::string Card::FaceSprite(int colorNum) {
    return AssetPath::Sprite("Card", GameUtil::GetNameByColorNum(colorNum));
}

// Half the height plus half a card: if the taller of the two heights is 2000, the result is 1000 +
// 118 = 1118.
float Card::OffScreenY() {
    return std::max(Screen::Size().y, Screen::kDesignSize.y) / 2 + kHalfHeight;
}

void Card::Awake() {
    rect = GetNode();
    shadow_ = rect->Get<Image>("shadow");
    cardBack = rect->Get<Image>("cardBack");
    cardColor = rect->Get<Image>("cardColor");
    itemNumTxt = rect->Get<Text>("cardColor/rewardNum");
    itemIcon = rect->Get<Image>("cardColor/rewardIcon");
    btnCard = rect->Get<Button>();
    btnCard->onClick.Add(*this, [this] { OnClickCallBack(); });
    SetCardClick(false);
}

void Card::InitCard() {
    // A king card of value 11 or more takes the sprite whose name ends in "_f"; one of value 10
    // takes the plain name.
    const bool fullPicture = CardData->CardProp == Prop::king && CardData->CardValue() >= kJack;
    cardColor->SetSprite(FaceSprite(CardData->ColorNum) + (fullPicture ? "_f" : ""));
    cardColor->GetNode().SetActive(!CardData->IsBack);
    UpdateCardBack();
    if (CardData->CardProp == Prop::box) rect->SetSize(kBoxCardSize);  // The pictures are stretched over it.
}

void Card::UpdateCardInfo(bool handFlip, float time) {
    // Null until Awake has run.
    if (!cardColor) return;
    cardColor->SetSprite(FaceSprite(CardData->ColorNum));
    if (handFlip) {
        DoHandFlipCard(false, time);
    } else {
        DoFlipCard(false, time);
    }
}

void Card::UpdateCardBack() {
    cardBack->SetSprite(BackSprite(*CardData));
}

void Card::SetShowBack(bool isShow) {
    cardColor->GetNode().SetActive(!isShow);
    cardBack->GetNode().SetActive(isShow);
}

void Card::UpdateBoxCardInfo(PropItemType id, int num) {
    cardColor->SetSprite(AssetPath::Sprite(kTreasureAtlas, "img_tresure_coinbg"));
    itemIcon->GetNode().SetActive(true);
    itemIcon->SetSprite(GameUtil::GetItemSprite(id));
    itemIcon->SetNativeSize();
    itemNumTxt->GetNode().SetActive(true);
    itemNumTxt->SetText("X" + std::to_string(num));
}

void Card::ShowBombCard() {
    cardColor->SetSprite(kBlankSprite);
    // The icon is a child of this picture, so it stays hidden as well until a flip calls
    // SetShowBack(false).
    cardColor->GetNode().SetActive(false);
    itemIcon->GetNode().SetActive(true);
    if (const auto* bomb = LevelMgr().GetPropItemConfig(static_cast<int>(PropItemType::Bomb))) {
        itemIcon->SetSprite(AssetPath::Sprite(kTreasureAtlas, bomb->inBoxIcon));
    }
}

void Card::SetShadow(float strength) {
    shadow_->color.a = strength;
}

// The flag has to change together with the widgets, because the handlers below test the flag and
// not the button.
void Card::SetCardClick(bool isClick) {
    isCanClick = isClick;
    cardBack->hit = isClick;
    cardColor->hit = isClick;
    btnCard->SetEnabled(isClick);
    SetEnabled(isClick);
}

void Card::OnClickCallBack() {
    EventManager::Trigger(Event::CARDAREALINK, *this);
}

void Card::OnPointerDown(const PointerEvent&) {
    // Catching a red-rain card switches clicks off, so the test below then fails and one press
    // does not send two events.
    RedRainEvent();
    if (CardData->CardProp != Prop::box || !isCanClick) return;
    SetCardClick(false);
    EventManager::Trigger(Event::CLICKBOXCARD, *this);
}

void Card::OnBeginDrag(const PointerEvent&) {
    RedRainEvent();
    // A tap that slips into a drag still counts as a click in the common game.
    if (CardData->IsCommonGame && isCanClick) OnClickCallBack();
}

// Press, release and drag start all lead here. The first one that finds the card clickable
// switches clicks off, so the others return at once.
void Card::RedRainEvent() {
    if (!CardData->IsRedRain || !isCanClick) return;
    SoundMgr::GetInstance().Play2DSound(AudioType::SRedRainClick);
    // Killing a fall also drops the Destroy at its end, so the caught card lives on. A report
    // still owed stays in `arrival_` until the next move begins.
    moveSeq.Kill();
    SetCardClick(false);
    EventManager::Trigger(Event::UPDATEREDHANDPOS, *this);
}
