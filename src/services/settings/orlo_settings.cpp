/*
 * Builds OrloSettings from five named JSON sections of the engine's settings. Instance leads to
 * Loaded, whose construction reads the sections through the conversions defined here, and each
 * section falls back to its defaults independently of the others.
 */
#include "services/settings/orlo_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/settings.h"

namespace OrloFramework {

// A missing key takes its value from a default-constructed object. The member names are the JSON
// keys, so a spelling such as enalbeNimbuAnalytics must be the same in the settings. Inner types
// come before the types that hold them, whose conversions use them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZALSetting, appID, tokenValidTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticsSetting::AttrioEvent, EventName, AndroidToken, IOSToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticsSetting, enalbeNimbuAnalytics, enalbeVonnAnalytics,
                                                enalbeAttrioAnalytics, attrioEventList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PellinSetting::PellinID, BannerID, InterstitialID, RewardedVideoID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PellinSetting::MediationUnit, AndroidID, IOSID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PellinSetting, initTestUnit, pellinUnit, testAdMobUnit, testMEDRAUnit,
                                                testVNUnit, testFyberUnit, testIronSourceUnit, testVeskUnit,
                                                testChartboostUnit, testPangleUnit, testVerizonUnit, testOguryUnit,
                                                testVungleUnit)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttrioSetting, androidAppToken, iOSAppToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MedraSetting, sdkKey, adUnitId, interUnitId)

namespace {

template <class Section>
Section ReadSection(const char* name) {
    try {
        // A missing section gives the defaults without an error. A value of the wrong type throws,
        // and then the whole section is defaulted, not just that value.
        return engine::Settings().value(name, Section{});
    } catch (const nlohmann::json::exception& error) {
        engine::LogError(fmt::format("The settings' section {} is left out: {}", name, error.what()));
        return {};
    }
}

struct Loaded {
    // The sections are matched by position, so they must follow the order of OrloSettings'
    // members.
    OrloSettings settings{ReadSection<ZALSetting>("ZALSetting"), ReadSection<AnalyticsSetting>("AnalyticsSetting"),
                          ReadSection<PellinSetting>("PellinSetting"), ReadSection<AttrioSetting>("AttrioSetting"),
                          ReadSection<MedraSetting>("MedraSetting")};
};

}  // namespace

const OrloSettings& OrloSettings::Instance() {
    return engine::Global<Loaded>().settings;
}

}  // namespace OrloFramework
