/*
 * Fills two categories of the developer console: one shows the version and identities, the other
 * operates ad units by hand. Tasks are registered once with callbacks that look up their data when
 * they run, so the labels and buttons follow the platform chosen in the drop-down. Choosing a
 * platform or an adLoaded event refreshes the ad category through the controller's main window.
 */
#include "devtools/console/cheat_categories.h"

#include "core/game_const_config.h"
#include "devtools/console/cheat_controller.h"
#include "devtools/console/cheat_window.h"
#include "engine/window/desktop.h"
#include "platform/ads/ad_mediation.h"
#include "services/zal/zal_config.h"

namespace OrloFramework {

using AD::ADUnit;
using ZAL::ZALConfig;

namespace {

/// The device id signs the player in, so the console shows only enough of it to tell devices apart.
std::string MaskedDeviceId() {
    constexpr std::size_t kShown = 4;
    const std::string id = ZALConfig::ZAL_DEVICE_ID();
    // An id of four characters or fewer is starred out completely, as its start would be all of
    // it. A longer one gets four stars whatever its length: "abcdef12" shows as "abcd****".
    return id.size() <= kShown ? std::string(id.size(), '*') : id.substr(0, kShown) + "****";
}

}  // namespace

void MainCategory_GameInfo::InitCategory(CheatController& controller) {
    // Takes separate functions for the label and the clipboard, so the shown text can differ from
    // the copied one. The button captures its function by value because it runs after InitCategory
    // has returned.
    const auto addCopyable = [&](const char* title, std::string (*show)(), std::string (*copy)()) {
        controller.AddMainTask(Category, title).AppendLabel(show).AppendButton("复制", [copy](CheatTask&) {
            engine::Desktop::SetClipboard(copy());
        });
    };
    controller.AddMainTask(Category, "版本").AppendLabel([] { return GameConstConfig::VersionStr; });
    controller.AddMainTask(Category, "ZAL_UID").AppendLabel(ZALConfig::ZAL_UID);
    // The label gets the masked id, while the button copies the full one.
    addCopyable("DeviceID", MaskedDeviceId, ZALConfig::ZAL_DEVICE_ID);
    addCopyable("AppID", ZALConfig::ZAL_X_APP_ID, ZALConfig::ZAL_X_APP_ID);
}

void MainCategory_AD::InitCategory(CheatController& controller) {
    if (OrloSettings::Instance().PellinSetting.initTestUnit) {
        using enum AD::EADType;
        // Appends behind the GameAD entry that the list starts with. A second call would list
        // these platforms twice; CheatController::Initialize runs the registration once.
        _adPlatformList.insert(_adPlatformList.end(),
                               {TestADMob, TestChartboost, TestPangle, TestVerizon, TestVungle, TestOgury, TestVN,
                                TestVesk, TestFyber, TestMEDRA, TestIronSource});
    }
    // The ready labels depend on the unit's state, so the category is redrawn when an ad has
    // loaded.
    AD::PellinADService::Instance().adLoaded.Add(*this, RefreshADCategory);

    controller.AddMainTask(Category, "刷新面板").AppendButton("刷新", [](CheatTask& task) {
        task.ParentWindowData->CheatWindowUI->RefreshCurrentCategory();
    });
    const auto select = [this](int index) {
        // The index counts in the order of PlatformNames, which follows _adPlatformList. An index
        // outside the list makes at() throw.
        _currentSelectPlatform = _adPlatformList.at(index);
        // The ID and ready labels belong to the selected platform, so they need a redraw after the
        // switch.
        RefreshADCategory();
    };
    const auto selected = [this] { return std::string(ToString(_currentSelectPlatform)); };
    controller.AddMainTask(Category, "平台").AppendDropDown([this] { return PlatformNames(); }, selected, select);
    controller.AddMainTask(Category, "广告调试模式").AppendButton("广告调试模式", [](CheatTask&) {
        platform::AdMediation::Get().ShowMediationDebugger();
    });
    AddUnitTasks(controller);
}

void MainCategory_AD::AddUnitTasks(CheatController& controller) const {
    const auto task = [&](const char* title) -> CheatTask& { return controller.AddMainTask(Category, title); };
    // Returns a label function that finds the unit anew on each call. Capturing the unit here
    // would tie the label to the platform selected at registration, and to null if no unit existed
    // yet.
    const auto id = [this](const std::string ADUnit::*field) {
        return [this, field] { return CurrentPlatformADUnit() ? CurrentPlatformADUnit()->*field : ""; };
    };
    // Gives for example "Video Ready:True", or the bare label while there is no unit, so that "no
    // unit" and "not ready" look different.
    const auto ready = [this](std::string label, bool (ADUnit::*isReady)() const) {
        return [this, label, isReady] {
            const ADUnit* unit = CurrentPlatformADUnit();
            return unit ? label + ((unit->*isReady)() ? "True" : "False") : label;
        };
    };
    // The auto parameter accepts any ADUnit member function that can be called without arguments.
    // The lambda keeps `this`, so this object must outlive the registered tasks.
    const auto call = [this](auto operation) {
        return [this, operation](CheatTask&) {
            if (ADUnit* unit = CurrentPlatformADUnit()) (unit->*operation)();
        };
    };

    task("Banner ID").AppendLabel(id(&ADUnit::BannerID));
    task("Interstitial ID").AppendLabel(id(&ADUnit::InterstitialID));
    task("RewardedVideo ID").AppendLabel(id(&ADUnit::RewardedVideoID));
    task("横幅广告")
        .AppendButton("获取横幅", call(&ADUnit::RequestBanner))
        .AppendButton("显示", call(&ADUnit::ShowBanner))
        .AppendButton("隐藏", call(&ADUnit::HideBanner))
        .AppendButton("销毁", call(&ADUnit::DestroyBanner));
    task("插屏广告")
        .AppendLabel(ready("InterstitialID Ready:", &ADUnit::IsInterstitialReady))
        .AppendButton("获取广告", call(&ADUnit::RequestInterstitial));
    task("插屏播放").AppendButton("播放", call(&ADUnit::ShowInterstitial));
    task("视频广告")
        .AppendLabel(ready("Video Ready:", &ADUnit::IsRewardedVideoReady))
        .AppendButton("获取广告", call(&ADUnit::RequestRewardedVideo));
    task("视频播放").AppendButton("播放", call(&ADUnit::ShowRewardVideo));
}

void MainCategory_AD::RefreshADCategory() {
    // Static, with no object needed, so it can be handed to adLoaded as a plain function. It
    // reaches the controls through the window's data.
    CheatController::Instance().GetWindow(CheatController::kMainWindow).RefreshControl(Category);
}

ADUnit* MainCategory_AD::CurrentPlatformADUnit() const {
    const auto& units = AD::PellinADService::Instance().PellinAdUnitItemMap;
    // Searches with find, as operator[] would add an empty entry for a platform without a unit.
    const auto found = units.find(_currentSelectPlatform);
    // The map's entry keeps ownership; callers use the pointer at once and do not store it.
    return found == units.end() ? nullptr : found->second.get();
}

std::vector<std::string> MainCategory_AD::PlatformNames() const {
    std::vector<std::string> names;
    // Keeps the order of _adPlatformList, on which the drop-down's index depends.
    for (const AD::EADType type : _adPlatformList) names.emplace_back(ToString(type));
    return names;
}

}  // namespace OrloFramework
