/*
 * Shows and flips the two stored switches, opens the legal pages and handles Quit and the access
 * code. Both switches take the same path: InitUI loads the stored value, Flip stores the opposite
 * and slides the knob, and the click handler acts on the result. Taps on the version label are
 * counted until the code field appears; the end of its edit leads to the debug page or to a tip.
 */
#include "features/settings/game_setting_view.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/game_const_config.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/sound/sound_mgr.h"
#include "data/storage/game_storage_manager.h"
#include "devtools/pages/game_debug_view.h"
#include "engine/files/settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "platform/device/url_opener.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"
#include "ui/pages/tip_mgr.h"

using namespace engine;
using OrloFramework::Analytics;

namespace {

constexpr std::string_view kMusicKnob = "BackGround/CenterArea/music/musicTog/Image/Btn_Music";
constexpr std::string_view kSoundKnob = "BackGround/CenterArea/sound/soundTog/Image/Btn_Sound";
constexpr std::string_view kQuitButton = "BackGround/Btn_Quit";
constexpr std::string_view kCodeField = "BackGround/InputPassWord";
constexpr float kSlideSeconds = 0.2f;

// On is x = -50 and off is x = 50, both at y = 3. The slide and SetSwitchStatus share this, so a
// slide ends exactly where a fresh page would draw the knob.
Vec2 KnobPosition(bool on) {
    return {on ? -50 : 50, 3};
}

}  // namespace

void GameSettingView::Awake(Node& go) {
    UIPage::Awake(go);
    add_button_listener("BackGround/Btn_Close", [this] { OnClickClose(); });
    add_button_listener(kMusicKnob, [this] { OnClickMusic(); });
    add_button_listener(kSoundKnob, [this] { OnClickSound(); });
    add_button_listener(kQuitButton, [this] { OnClickQuit(); });
    add_button_listener("BackGround/Btn_Url/policy", [this] { OnClickPrivacy(); });
    add_button_listener("BackGround/Btn_Url/terms", [this] { OnClickTerms(); });
    add_button_listener("BackGround/VersionInfo", [this] { OnClickVersion(); });
    add_Input_listener(kCodeField, {}, [this](const std::string& text) { OnClickInputEnd(text); });
    // The switches need their key and knob before Refresh, because InitUI goes through both; `on`
    // holds its default until then.
    music_ = {SettingKey::kMusic, Get<Image>(kMusicKnob)};
    sound_ = {SettingKey::kSound, Get<Image>(kSoundKnob)};
    Bind(passWord, kCodeField);
    passWord->GetNode().SetActive(false);
}

void GameSettingView::Refresh() {
    // Without page data the Quit button stays hidden.
    At(kQuitButton).SetActive(DataOr(0, false));
    InitUI();
}

void GameSettingView::InitUI() {
    for (Switch* which : {&music_, &sound_}) {
        // If a slide was cut short and its ending never ran, a flag left true would make Flip
        // refuse every later tap.
        which->sliding = false;
        // A setting that was never stored counts as on.
        which->on = StorageMgr().GetValue(which->key, true);
        SetSwitchStatus(*which);
    }
    const std::string build = HeldraCenter::GetInstance().TESTCONFIGOPEN ? "c" : GameConstConfig::BundleVersionCode();
    Get<Text>("BackGround/VersionInfo/version").SetText(fmt::format("{}_{}", GameConstConfig::VersionStr, build));
}

void GameSettingView::SetSwitchStatus(const Switch& which) {
    which.knob->SetSprite(AssetPath::Sprite("GameCommon", which.on ? "img_set_on" : "img_set_off"));
    which.knob->GetNode().SetPosition(KnobPosition(which.on));
}

bool GameSettingView::Flip(Switch& which) {
    if (which.sliding) return false;
    which.sliding = true;
    // Takes what SetValue returns, not the value asked for, so the knob and the callers follow the
    // storage's answer.
    which.on = StorageMgr().SetValue(which.key, !which.on);
    // The knob moves first and changes its sprite when the slide ends, which is also when the next
    // tap is accepted again.
    which.knob->GetNode().MoveTo(KnobPosition(which.on), kSlideSeconds).Then([&which] {
        which.sliding = false;
        SetSwitchStatus(which);
    });
    return true;
}

void GameSettingView::OnClickMusic() {
    if (!Flip(music_)) return;
    // Flip has already updated `on`, although the knob is still moving.
    if (music_.on) {
        SoundMgr::GetInstance().PlayBGMusic(AudioType::BgMain);
    } else {
        SoundMgr::GetInstance().StopBGMusic();
    }
    Analytics::GameSettingMusicAnalytics(music_.on ? "on" : "off");
}

void GameSettingView::OnClickSound() {
    if (Flip(sound_)) Analytics::GameSettingSoundAnalytics(sound_.on ? "on" : "off");
}

void GameSettingView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameSettingView>();
}

void GameSettingView::OnClickQuit() {
    OnClickClose();
    EventManager::Trigger(Event::EXITGAMEVIEW, "quit");
    Analytics::GameSettingQuitAnalytics();
}

void GameSettingView::OnClickTerms() {
    platform::UrlOpener::Get().OpenSitePage("termsofservice.html");
}

void GameSettingView::OnClickPrivacy() {
    platform::UrlOpener::Get().OpenSitePage("policy.html");
}

void GameSettingView::OnClickVersion() {
    // With clickNum at 15, fourteen taps return here and the fifteenth shows the field and
    // restarts the count. Pauses between taps do not reset it.
    if (++clickCurNum < clickNum) return;
    clickCurNum = 0;
    passWord->GetNode().SetActive(true);
}

void GameSettingView::OnClickInputEnd(const std::string& text) {
    const std::string code = Setting("debugAccessCode");
    // When the setting is missing or empty, no text matches, not even an empty one.
    const bool isRight = !code.empty() && text == code;
    // Cleared and hidden for a right and a wrong code alike, so another try takes fifteen more
    // taps.
    passWord->SetText("");
    passWord->GetNode().SetActive(false);
    if (!isRight) {
        TipMgr::GetInstance().ShowTips("password Failed !!!");
        return;
    }
    OnClickClose();
    PageMgr::ShowPage<GameDebugView>();
}
