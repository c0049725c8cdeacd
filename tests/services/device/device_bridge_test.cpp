/*
 * Checks how a `$`-separated device string lands in `ZALConfig::Device()`, and that the device id
 * belongs to the data folder.
 */
#include "engine/scene/node.h"
#include "services/device/kiro2android.h"
#include "services/zal/zal_config.h"
#include "support/service_test.h"

using namespace OrloFramework::ZAL;

namespace {

using DeviceBridge = ServiceTest;

TEST_F(DeviceBridge, LeavesMissingFieldsEmptyAndKeepsAllWhenTheSystemIsSilent) {
    StartServices();
    const DeviceInfo& device = ZALConfig::Device();
    Kiro2Android::FromAndroid("a$b$c$d$e$f$g$h");
    // This overwrites all that the first string set: the empty second field clears the language,
    // the fourth is skipped, and the absent sixth and seventh clear the locale and the country.
    Kiro2Android::FromAndroid("Acme$$Slab$x$UTC");
    Outages().Fail(Call::DeviceInfo);
    engine::Node::Create("bridge").Add<Kiro2Android>();
    game->RunFrames(1);

    EXPECT_EQ((Texts{device.ZAL_BRAND, device.ZAL_LANGUAGE, device.ZAL_MODEL, device.ZAL_TIMEZONE, device.ZAL_LOCALE,
                     device.ZAL_COUNTRY_CODE}),
              (Texts{"Acme", "", "Slab", "UTC", "", ""}));
    EXPECT_EQ(Logged("invoke getDeviceInfo Fail!!!"), 1);
    EXPECT_GT(ZALConfig::ZAL_SDK_VERSION_INT(), 32);
}

TEST_F(DeviceBridge, TheDeviceIdLastsForOneInstallWhateverTheSeed) {
    const auto idOfARun = [this] {
        StartEngine();
        std::string id = ZALConfig::ZAL_DEVICE_ID();
        Quit();
        return id;
    };
    const std::string first = idOfARun();
    EXPECT_EQ(idOfARun(), first);
    std::filesystem::remove_all(config.dataFolder);
    // The seed is still 1, so an id derived from it would have come back unchanged.
    EXPECT_NE(idOfARun(), first);
}

}  // namespace
