/*
 * Draws the link bar, a row of slots that fill with the suit and rank of played cards, along with
 * its gold number, its light and the icon beside it. Slots are copies of linkItem under
 * linkProcess, and their order as children is the index that callers use. CreateAniGold sends a
 * label from the link gold to the player's gold and reports the sum when it lands.
 */
#include "cardplay/level_page/game_view.h"
#include "cardplay/level_page/gold_label.h"
#include "cardplay/level_page/page_parts.h"
#include "cardplay/model/card_base_data.h"
#include "core/events/event_manager.h"
#include "core/resources/asset_path.h"
#include "data/util/game_util.h"
#include "engine/anim/rig.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr float kSlotWidth = 50;

std::string GetLinkColorName(CardBaseData::CardColorType suit) {
    return std::string("img_combo_") + SuitName(suit);
}

std::string GetLinkValueName(int rank) {
    return "img_combo_" + std::to_string(rank);
}

void ShowMark(Node& mark, bool isShow, const std::string& name) {
    mark.SetActive(isShow);
    if (isShow) mark.Get<Image>().SetSprite(AssetPath::Sprite("GameViewRes", name));
}

void UpdateLinkCardOnVew(const Node& slot, int colorNum, bool isNo) {
    Node& filled = slot.At("haveInfo");
    // Has to come before SetActive, which would hide whether the slot was empty. Only a slot that
    // has just been filled springs; a refresh of a filled one does not.
    if (!isNo && !filled.IsActiveSelf()) PopIn(filled, 1.7f);
    filled.SetActive(!isNo);
    slot.At("noCard").SetActive(isNo);
    // A colorNum of 212 gives suit 2 and rank 12, hence "img_combo_hearts" and "img_combo_12".
    // With 0 both marks are hidden and the names go unused.
    ShowMark(filled.At("haveColor"), colorNum > 0, GetLinkColorName(CardBaseData::CardColorType{SuitOf(colorNum)}));
    ShowMark(filled.At("haveValue"), colorNum > 0, GetLinkValueName(RankOf(colorNum)));
}

// A ratio of 1.5 gives the middle shift and a ratio of exactly 1 gives none.
Vec2 SmallScreenShift() {
    const float rote = GameUtil::GetScreenRote();
    if (rote >= 2) return {200, 110};
    return rote > 1 ? Vec2(100, 80) : Vec2();
}

}  // namespace

void GameView::BindLinkBar() {
    Bind(linkGoldNum, "GameUIArea/DeskTopArea/RightArea/LinkArea/linkGold/linkGoldNum");
    Bind(linkProcess, "GameUIArea/DeskTopArea/RightArea/LinkArea/linkProcess");
    Bind(linkItem, "GameUIArea/DeskTopArea/RightArea/LinkArea/linkItem");
    Bind(linkLight, "GameUIArea/DeskTopArea/RightArea/LinkArea/linkLight");
    Bind(bombIcon, "GameUIArea/DeskTopArea/RightArea/LinkArea/bombIcon");
    // The width from the layout, which has to be read before AddLinkAreaLength changes it.
    linkAreaWidth = linkProcess->GetNode().Size().x;
}

void GameView::UpdateLinkGoldNumOnView(int showNum) {
    linkGoldNum->SetNumber(showNum);
}

void GameView::ClearShowLinkCard() {
    linkProcess->GetNode().DestroyChildren();
}

void GameView::AddLinkCardOnView(int colorNum, bool isNo) {
    UpdateLinkCardOnVew(AddCopy(*linkItem, linkProcess->GetNode()), colorNum, isNo);
}

void GameView::GetLinkCardByIndexToUpdate(int index, int colorNum, bool isNo) {
    const Node& bar = linkProcess->GetNode();
    if (index >= 0 && index < bar.ChildCount()) UpdateLinkCardOnVew(bar.Child(index), colorNum, isNo);
}

// Empties the slots but keeps them, whereas ClearShowLinkCard removes them.
void GameView::ResetLinkCardOnView() {
    for (const Node* slot : linkProcess->GetNode().Children()) UpdateLinkCardOnVew(*slot, 0, true);
}

void GameView::AddLinkAreaLength() {
    // Counted from the recorded width and not from the present one, so repeated calls do not
    // stretch the bar further.
    linkProcess->GetNode().SetWidth(linkAreaWidth + kSlotWidth);
    AddLinkCardOnView(0, true);
}

void GameView::ReduceLinkAreaLength() {
    linkProcess->GetNode().SetWidth(linkAreaWidth);
    // On an empty bar the index is -1, which removeLinkCardOnView ignores.
    removeLinkCardOnView(linkProcess->GetNode().ChildCount() - 1);
}

void GameView::removeLinkCardOnView(int removeIndex) {
    const Node& bar = linkProcess->GetNode();
    if (removeIndex >= 0 && removeIndex < bar.ChildCount()) bar.Child(removeIndex).Destroy();
}

void GameView::ShowLinkLightSpine(bool isShow) {
    linkLight->GetNode().SetActive(isShow);
    if (isShow) linkLight->Loop("animation");
}

void GameView::ChangeBombIcon(bool isShow) {
    ShowLinkIcon(isShow, "img_bomb_reward");
}

void GameView::ShowBombCardTypeWhy(bool isShow) {
    ShowLinkIcon(isShow, "img_bomb_bonus");
}

// Both callers share one icon, so the last call decides the sprite, and hiding it for one hides it
// for the other.
void GameView::ShowLinkIcon(bool isShow, std::string_view sprite) {
    bombIcon->GetNode().SetActive(isShow);
    bombIcon->SetSprite(AssetPath::Sprite(kGasBombAtlas, sprite));
}

void GameView::CreateAniGold(int num) {
    Node& label = GoldLabel::Spawn(*gameUIArea, std::to_string(num));
    label.SetWorldPosition(linkGoldNum->GetNode().WorldPosition());
    const Vec2 target = gameUIArea->ToLocal(goldNum->GetNode().WorldPosition()) + SmallScreenShift();
    label.MoveTo(target, 1).Ease(Ease::InOutSine).Then([&label, num] {
        GoldLabel::Recycle(label);
        // Sent on landing, so listeners hear of the gold a second after the label sets off. A
        // label ended by GoldLabel::DropAll on its way never gets here.
        EventManager::Trigger(Event::ADDGOLD, num);
    });
}
