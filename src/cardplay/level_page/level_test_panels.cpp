/*
 * Fills the developer's panels with the groups of the card library and with texts that arrive as
 * events. ShowTestInfo rebuilds the whole view: it clears, lists the cards, lists the groups and
 * then subscribes. Awake has to run before it, since it finds the containers that the other
 * methods fill.
 */
#include "cardplay/level_page/level_test_panels.h"

#include "cardplay/card/card.h"
#include "cardplay/deal/game_card_lib_manager.h"
#include "cardplay/level_page/page_parts.h"
#include "core/events/event_manager.h"
#include "core/managers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;

namespace {

constexpr Color kGroupStartTint{1, 0.55f, 0.55f, 1};  // Pure red would hide the red suits.
constexpr std::string_view kHandText = "DeskBottomArea/HandContruTxt";
constexpr std::string_view kRandText = "DeskBottomArea/RandContruTxt";

// Empty for a kind without a label, which ShowSelectCard tests for.
std::string KindLabel(CardConfigType kind) {
    switch (kind) {
        case CardConfigType::huangjia: return "皇家：";
        case CardConfigType::tonghua: return "同花顺：";
        case CardConfigType::shunzi: return "顺子：";
        case CardConfigType::hulu: return "葫芦：";
        case CardConfigType::lianpai: return "连牌：";
        default: return {};
    }
}

}  // namespace

void LevelTestPanels::Awake() {
    const Node& area = GetNode();
    testContent = area.At("DeskTopArea/TestScroll/Viewport/Content");
    selectPanel = area.At("selectPanel");
    selectContentObj = selectPanel->At("Scroll View/Viewport/Content");
    // The select panel starts out visible, so the first call of ToggleSelectPanel hides it.
    for (Node* panel : {&area.At("DeskTopArea/TestScroll"), &*selectPanel, &area.At(kHandText), &area.At(kRandText)}) {
        panel->SetActive(true);
    }
}

void LevelTestPanels::ShowTestInfo() {
    // Drops the earlier subscriptions and cards first; otherwise a second call would register the
    // handlers twice and list the library twice.
    Clear();
    InitCardLibShow();
    ShowSelectCard();
    EventManager::Add(Event::SHOWHANDCONTRU, *this, &LevelTestPanels::ShowHandContru);
    EventManager::Add(Event::SHOWRANDCONTRU, *this, &LevelTestPanels::ShowRandContru);
}

void LevelTestPanels::ShowHandContru(const std::string& text) {
    GetNode().Get<Text>(kHandText).SetText(text);
}

void LevelTestPanels::ShowRandContru(const std::string& text) {
    GetNode().Get<Text>(kRandText).SetText(text);
}

// Leaves the group lines alone; ShowSelectCard empties those itself before it refills them.
void LevelTestPanels::Clear() {
    EventManager::RemoveAll(*this);
    testContent->DestroyChildren();
}

void LevelTestPanels::ToggleSelectPanel() {
    selectPanel->SetActive(!selectPanel->IsActiveSelf());
}

void LevelTestPanels::InitCardLibShow() {
    const auto addItem = [this](std::string_view sprite, Color tint) {
        auto& image = AddCopy(GetNode().At("DeskTopArea/cardItem"), *testContent).Get<Image>();
        image.SetSprite(sprite);
        image.color = tint;
    };
    for (const auto& [slot, group] : CardLibMgr().endGroupCards) {
        // A slot marked in inter gets a card back ahead of its group. The size is checked first
        // because endGroupCards may hold slots beyond the end of inter.
        if (slot < std::ssize(CardLibMgr().inter) && CardLibMgr().inter[slot]) addItem(Card::kBackSprite, kWhite);
        for (std::size_t i = 0; i < group.cards.size(); ++i) {
            // The tint on the first card shows where one group ends and the next begins in the
            // unbroken row.
            addItem(Card::FaceSprite(group.cards[i]), i == 0 ? kGroupStartTint : kWhite);
        }
    }
}

void LevelTestPanels::ClearShowContent() {
    selectContentObj->DestroyChildren();
}

void LevelTestPanels::ShowSelectCard() {
    ClearShowContent();
    for (const auto& [slot, group] : CardLibMgr().endGroupCards) {
        auto& line = AddCopy(selectPanel->At("showCardInfo"), *selectContentObj).Get<Text>();
        const std::string label = KindLabel(group.cardType);
        // A straight flush with a cardNum of 5 reads "同花顺：5". Without a label the copy keeps the
        // text of its template.
        if (!label.empty()) line.SetText(label + std::to_string(group.cardNum));
    }
}
