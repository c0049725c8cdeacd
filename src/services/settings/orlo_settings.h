#pragma once

#include <string>
#include <vector>

namespace OrloFramework {

struct ZALSetting {
    std::string appID;
    int tokenValidTime = 0;  ///< Seconds after which the access token is renewed.
};

struct AnalyticsSetting {
    struct AttrioEvent {
        std::string EventName;
        std::string AndroidToken;
        std::string IOSToken;
    };

    bool enalbeNimbuAnalytics = false;
    bool enalbeVonnAnalytics = false;
    bool enalbeAttrioAnalytics = false;
    std::vector<AttrioEvent> attrioEventList;
};

/// The units of the second ad network: the game's own, and one for testing each network behind it.
struct PellinSetting {
    struct PellinID {
        std::string BannerID;
        std::string InterstitialID;
        std::string RewardedVideoID;
    };

    struct MediationUnit {
        const std::string& GetBannerID() const { return AndroidID.BannerID; }
        const std::string& GetInterstitialID() const { return AndroidID.InterstitialID; }
        const std::string& GetRewardedVideoID() const { return AndroidID.RewardedVideoID; }

        PellinID AndroidID;
        PellinID IOSID;
    };

    bool initTestUnit = false;
    MediationUnit pellinUnit;
    MediationUnit testAdMobUnit;
    MediationUnit testMEDRAUnit;
    MediationUnit testVNUnit;
    MediationUnit testFyberUnit;
    MediationUnit testIronSourceUnit;
    MediationUnit testVeskUnit;
    MediationUnit testChartboostUnit;
    MediationUnit testPangleUnit;
    MediationUnit testVerizonUnit;
    MediationUnit testOguryUnit;
    MediationUnit testVungleUnit;
};

struct AttrioSetting {
    const std::string& GetAppToken() const { return androidAppToken; }

    std::string androidAppToken;
    std::string iOSAppToken;
};

/// The identifiers of the live ad mediation.
struct MedraSetting {
    std::string sdkKey;
    std::string adUnitId;  ///< The rewarded unit.
    std::string interUnitId;
};

/// The services' sections of assets/OrloSettings.json. A missing field is empty; a section of the wrong shape is logged
/// and counts as missing.
struct OrloSettings {
    static const OrloSettings& Instance();

    OrloFramework::ZALSetting ZALSetting;
    OrloFramework::AnalyticsSetting AnalyticsSetting;
    OrloFramework::PellinSetting PellinSetting;
    OrloFramework::AttrioSetting AttrioSetting;
    OrloFramework::MedraSetting MedraSetting;
};

}  // namespace OrloFramework
