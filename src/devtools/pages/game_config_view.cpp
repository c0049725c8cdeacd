/*
 * Runs the developer's page for setting up a card library and starting a level with it. Awake ties
 * the fields to the shared library and the level manager, and a new group count rebuilds the rows,
 * one for each group. On Create the inputs go into a trial library first, and only if that passes
 * are they written to the shared one and the cards made. A rejected input ends in a tip, and the
 * level does not start.
 */
#include "devtools/pages/game_config_view.h"

#include <stdexcept>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/managers.h"
#include "devtools/pages/number_field.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "map/island/game_island_view.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;

namespace {

constexpr int kMostGroups = 99;
constexpr int kMostCards = 9999;
constexpr int kHandSize = 5;

// Rejects text that is no number or out of range instead of correcting it. Both ends are allowed,
// and the exception's text reaches the user through the tip in OnClickCreateBtn.
int CountIn(const InputField& field, std::string_view what, int most) {
    const auto count = Parse<int>(field.GetText());
    if (!count || *count < 0 || *count > most) {
        throw std::runtime_error(fmt::format("{} must be a number from 0 to {}", what, most));
    }
    return *count;
}

void OpenIsland() {
    PageMgr::CloseAndDestroyPage<GameConfigView>(true);
    PageMgr::ShowPage<GameIsLandView>();
}

}  // namespace

void CardConfigInfo::Awake() {
    auto& dropdown = GetNode().Get<Dropdown>("dropdown");
    // The drop-down counts from 0 and the card types from 1, so the two differ by one here and in
    // OnClickDropDown.
    dropdown.SetValue(static_cast<int>(curCardType) - 1);
    dropdown.onChanged.Add(*this, [this](int index) { OnClickDropDown(index); });
    cardNum = GetNode().Get<InputField>("cardNum");
    cardNum->onEndEdit.Add(*this, [this](const std::string& text) { OnClickCardNumEnd(text); });
}

void CardConfigInfo::OnClickDropDown(int index) {
    // The index has to be below the value of lianpai, so that index + 1 is at most lianpai itself.
    // Other indices keep the old type.
    if (index >= 0 && index < static_cast<int>(CardConfigType::lianpai)) curCardType = CardConfigType{index + 1};
}

void CardConfigInfo::OnClickCardNumEnd(const std::string& text) {
    // Text that is not a number falls back to the last count.
    num = std::clamp(Parse<int>(text).value_or(num), 0, kMostCards);
    if (curCardType == CardConfigType::shunzi || curCardType == CardConfigType::lianpai) return;
    // Rounds up to whole hands: 11 gives 15 / 5 * 5 = 15, and 10 gives 14 / 5 * 5 = 10. The result
    // must go back into the field, because ToGroup reads the text and not num.
    num = (num + kHandSize - 1) / kHandSize * kHandSize;
    cardNum->SetText(std::to_string(num));
}

GroupConfig CardConfigInfo::ToGroup() const {
    // The row's place among its siblings is the group's id, so the content node must hold nothing
    // but group rows.
    return {.groupId = GetNode().SiblingIndex(),
            .cardNum = CountIn(*cardNum, "a group's cards", kMostCards),
            .cardType = curCardType};
}

void GameConfigView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(contentObj, "GameUIArea/selectPanel/Scroll View/Viewport/Content");
    Bind(total, "GameUIArea/totalCards/Input_total");
    Bind(point, "GameUIArea/pointNum/Input_point");
    Bind(group, "GameUIArea/groupNum/Input_group");
    KeepNumberOf(*total, *this, CardLibMgr().CardTotalNum);
    KeepNumberOf(*point, *this, CardLibMgr().InterNum);
    KeepNumberOf(*group, *this, CardLibMgr().GroupNum);
    // RebuildGroups takes the count from the library and not from the text, so KeepNumberOf is put
    // on this field first.
    group->onEndEdit.Add(*this, [this](const std::string&) { RebuildGroups(); });
    BindWeights();
    add_button_listener("GameUIArea/Btn_create", [this] { OnClickCreateBtn(); });
}

// The defaults go in now, not at Create, so that what is typed reaches the level.
void GameConfigView::BindWeights() {
    const auto field = [this](std::string_view name) -> InputField& {
        return Get<InputField>(fmt::format("GameUIArea/{}/Input_group", name));
    };
    const auto number = [&](std::string_view name, int& value, int initial) {
        field(name).SetText(std::to_string(value = initial));
        KeepNumberOf(field(name), *this, value);
    };
    const auto offsets = [&](std::string_view name, std::string& value) {
        field(name).SetText(value = "5");
        // The capture refers to the level manager's own string, not to a local of BindWeights, so
        // it stays usable after this method returns. An emptied field keeps the last value.
        field(name).onEndEdit.Add(*this, [&value](const std::string& text) { value = text.empty() ? value : text; });
    };
    GameLevelManager& level = LevelMgr();
    number("S1", level.s1Con, 20);
    number("S2", level.s2Con, 20);
    number("S3", level.s3Con, 60);
    offsets("offs", level.offsCon);
    number("addS1", level.adds1Con, 20);
    number("addS2", level.adds2Con, 20);
    number("addS3", level.adds3Con, 60);
    offsets("addOff", level.addoffsCon);
    number("RS1", level.rS1, 30);
    number("RS3", level.rS3, 70);
}

void GameConfigView::RebuildGroups() {
    // All rows are made anew, so types and counts that were set in the old ones are lost.
    contentObj->DestroyChildren();
    for (int id = 0; id < std::min(CardLibMgr().GroupNum, kMostGroups); ++id) {
        Node& row = At("GameUIArea/selectItem").CopyTo(*contentObj);
        row.SetName(fmt::format("group{}", id));
        // Ids start at 0, but the numbers shown start at 1.
        row.Get<Text>("number").SetNumber(id + 1);
        row.SetActive(true);
    }
}

// May throw after some values have been written, so the caller tries it on a throwaway library
// first. Groups are added to those the library already has pending.
void GameConfigView::WriteInputsTo(GameCardLibManager& library) const {
    library.InterNum = CountIn(*point, "breaks", kMostGroups);
    library.CardTotalNum = CountIn(*total, "total cards", kMostCards);
    library.GroupNum = CountIn(*group, "groups", kMostGroups);
    for (const Node* row : contentObj->Children()) library.AddCardType(row->Get<CardConfigInfo>().ToGroup());
    // More breaks than groups + 1 raise the group count by one and bring the breaks down to it: 3
    // groups and 6 breaks become 4 and 4, while 3 and 4 stay.
    if (library.GroupNum + 1 < library.InterNum) library.InterNum = ++library.GroupNum;
}

void GameConfigView::OnClickCreateBtn() {
    if (HeldraCenter::GetInstance().TESTOPENCON) {
        try {
            GameCardLibManager trial;
            WriteInputsTo(trial);
            trial.CheckPendingGroups();
            if (trial.GroupNum == 0 && trial.CardTotalNum == 0) throw std::runtime_error("no cards are asked for");
        } catch (const std::runtime_error& error) {
            return TipMgr::GetInstance().ShowTips(fmt::format("No library: {}", error.what()));
        }
        // The fields have not changed since the trial, so the same range checks pass again.
        WriteInputsTo(CardLibMgr());
        CardLibMgr().CreateCardLib();
    }
    PageMgr::ShowPage<GameCloudView>().StartScene(OpenIsland);
}
