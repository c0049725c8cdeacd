/*
 * Fills the page from the player's progress on each Refresh and writes an edited name back through
 * PlayMgr. Btn_Name merely puts the field into editing; the check and the save happen in
 * OnInputEnd, when the edit ends.
 */
#include "features/settings/game_player_info_view.h"

#include "core/events/event_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "features/dialogs/game_common_view.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

// Shared by the handle and the end-of-edit listener, which have to refer to the same field.
constexpr std::string_view kNameField = "BackGround/CenterArea/UserNameInfo/inputName";

}  // namespace

void GamePlayerInfoView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(inputName, kNameField);
    add_button_listener("BackGround/Btn_Close", [this] { OnClickClose(); });
    add_button_listener("BackGround/CenterArea/UserNameInfo/Btn_Name", [this] { OnClickName(); });
    add_Input_listener(kNameField, {}, [this](const std::string& text) { OnInputEnd(text); });
}

void GamePlayerInfoView::InitUI() {
    const HeldraPlayerData& player = PlayMgr().playerInfo;
    const Node& area = At("BackGround/CenterArea");
    area.Get<Text>("UserIdInfo/userId").SetText(player.UserId);
    area.Get<Text>("LevelInfo/level").SetNumber(player.PlayerLevelId);
    area.Get<Text>("StarInfo/star").SetNumber(PlayMgr().GetHaveStar(PlayMgr().selectMapId));
    inputName->SetText(player.PlayerName);
}

void GamePlayerInfoView::OnClickName() {
    inputName->BeginEditing();
}

void GamePlayerInfoView::OnInputEnd(const std::string& text) {
    // An empty name returns before anything is stored, so the old name stays and no event is
    // raised.
    if (text.empty()) {
        PageMgr::ShowPage<GameCommonView>(CommonInfo{.CommonContent = "Can't be empty"});
        return;
    }
    // Stored before the event, so that a listener reading the name from PlayMgr finds the new one.
    PlayMgr().SetPlayerName(text);
    EventManager::Trigger(Event::UPDATEUSERNAME);
}

void GamePlayerInfoView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GamePlayerInfoView>();
}
