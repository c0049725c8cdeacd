/*
 * Runs the asset bundle code from the game's entry to the loading, unloading and cleaning up of
 * bundles, and checks the path map by itself. Most of the Bundles tests call Enter first, which
 * starts the engine and waits for a line in the log; Load then fetches one asset and gives its
 * loader back. A test that replaces an asset does so before Enter, because the start reads it.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/bundles/asset_bundle_manager.h"
#include "core/bundles/asset_bundle_utility.h"
#include "core/bundles/channel_manager.h"
#include "core/resources/res_mgr.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "support/game_test.h"

using namespace AssetBundles;
using namespace AssetBundles::AssetBundleUtility;
using namespace testing;

namespace {

const std::string kMask = "GUI/Pattros/UIPattros/MaskLoadingView.xml";
const std::string kDebug = "GUI/Pattros/UIPattros/GameDebugView.xml";
const std::string kPackageName = "StreamingAssets/AssetBundles/package_name.bytes";

std::string BundleOf(std::string_view asset) {
    return AssetBundlePathToAssetBundleName(asset);
}

bool Logged(std::string_view text) {
    return std::ranges::any_of(engine::RecentLog(),
                               [&](const auto& entry) { return entry.text.find(text) != std::string::npos; });
}

class Bundles : public GameTest {
protected:
    static AssetBundleManager& Mgr() { return AssetBundleManager::Instance(); }

    // Waits for a log line rather than a number of frames. A start that is meant to end early
    // never logs the default line, so its test passes the line it expects instead.
    void Enter(std::string_view lastLine = "AssetBundleManager Initialize use") {
        StartEngine();
        game->Start("GameEntry");
        Await([&] { return Logged(lastLine); });
    }

    /// The reads take real time, which frames do not.
    void Await(const std::function<bool()>& done) { ASSERT_TRUE(game->RunUntil(done, 300)); }

    // The path must be one the map knows, as LoadAssetAsync gives null for others and the result
    // is dereferenced. The asset is taken out before Dispose, and is null if the bundle could not
    // be read.
    std::shared_ptr<Asset> Load(const std::string& path) {
        AssetAsyncLoader& loader = *Mgr().LoadAssetAsync(path);
        Await([&] { return loader.IsDone(); });
        auto asset = loader.asset;
        loader.Dispose();
        return asset;
    }
};

TEST_F(Bundles, GameEntryLoadsAPackedAssetAndKeepsOnlySharedBundles) {
    Enter();
    EXPECT_EQ(GameChannel::ChannelManager::Instance().packageName, "Google");
    EXPECT_THAT(game->Pages(), IsEmpty());

    EXPECT_EQ(Load(kDebug)->bytes, engine::ReadAsset(kDebug));
    EXPECT_FALSE(Mgr().IsAssetBundleLoaded(BundleOf(kDebug)));
    EXPECT_FALSE(Mgr().IsAssetBundleLoaded(BundleOf("GUI/Shared/Dialog.xml")));
    // Unlike the two bundles above, this one stays loaded after the asset that needed it has
    // arrived.
    const std::string shared = BundleOf("GUI/Shared/Veil.xml");
    EXPECT_TRUE(Mgr().GetAssetBundleCache(shared));
    EXPECT_FALSE(Mgr().UnloadAssetBundle(shared, true)) << "it has no reference left to drop";
    // The bundle is gone but its asset is still held, so a second load is done at once, with no
    // frame in between.
    EXPECT_TRUE(Mgr().LoadAssetAsync(kDebug)->IsDone());
    EXPECT_EQ(Mgr().LoadAssetAsync("unknown"), nullptr);

    Mgr().UnloadUnusedAssetBundles(true);
    EXPECT_FALSE(Mgr().IsAssetBundleLoaded(shared));
}

TEST_F(Bundles, ReadsFiveAtATimeAndCleansUpAfterThem) {
    Enter();
    Names names = Mgr().curManifest()->GetAllAssetBundleNames();
    // The test reads names[5] below, so it needs at least six bundles.
    ASSERT_GT(names.size(), 5);
    for (const std::string& name : names) EXPECT_TRUE(Mgr().CreateAssetBundleAsync(name));
    // The name is already waiting from the loop above, and a second request for it is refused.
    EXPECT_THROW(Mgr().RequestAssetBundleAsync(names[0]), std::invalid_argument);
    game->RunFrames(2);
    // With five reads at a time, the sixth bundle has not had its turn yet.
    EXPECT_FALSE(Mgr().IsAssetBundleLoaded(names[5]));

    bool loaded = false;
    // The flag records the state at the moment of the callback. Cleanup drops the asset
    // afterwards, so asking at the end would tell nothing.
    ResMgr::Instance().LoadAssetBundleAsync(BundleOf(kMask), [&] { loaded = Mgr().IsAssetLoaded(kMask); });
    // Cleanup starts while reads are still waiting, and must let them finish before it unloads.
    const auto cleanup = engine::StartRoutine(Mgr(), Mgr().Cleanup());
    Await([&] { return !cleanup.IsRunning(); });
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(Mgr().IsAssetLoaded(kMask));
}

TEST_F(Bundles, TheDataFoldersCopyComesFirstEvenWhenItIsDamaged) {
    Enter();
    const std::filesystem::path copy = GetPersistentDataPath(BundleOf(kMask));
    // An ofstream does not create folders, so the parent has to exist first. The unnamed stream
    // below closes at the end of its statement, which puts the text on disk before the load.
    create_directories(copy.parent_path());
    std::ofstream(copy) << "not a zip file";
    EXPECT_EQ(GetAssetBundleFileUrl(BundleOf(kMask)), "file://" + copy.string());
    EXPECT_EQ(Load(kMask), nullptr);
    EXPECT_TRUE(Logged("is not a bundle"));
}

TEST_F(Bundles, AnUnknownChannelEndsTheStart) {
    ReplaceAsset(kPackageName, "../../Elsewhere");
    Enter("is not a channel");
    EXPECT_THAT(TakeFaults(), SizeIs(1));
    EXPECT_EQ(Mgr().curManifest(), nullptr);
}

TEST_F(Bundles, AChannelWithALineEndFindsNoManifestButStillTheMap) {
    ReplaceAsset(kPackageName, "Google\n");
    Enter();
    // The manifest object exists, but it knows no dependencies.
    EXPECT_THAT(Mgr().curManifest()->GetAllDependencies(BundleOf(kMask)), IsEmpty());
    EXPECT_TRUE(Load(kMask));
}

TEST_F(Bundles, NamesStayInsideTheFolderAndEntriesWithinTheirLimit) {
    StartEngine();
    // The names climb out from the start, climb out from within a folder, and start at the root.
    // Each request still ends, with empty text.
    for (const char* name : {"../../OrloSettings.json", "gui/../../../OrloSettings.json", "/etc/hostname"}) {
        const ResourceWebRequester& request = Mgr().RequestAssetFileAsync(name, false);
        Await([&] { return request.IsDone(); });
        EXPECT_EQ(request.text(), "") << name;
    }
    const auto archive = engine::Archive::Open(engine::ReadFile(GetStreamingAssetsFilePath(BundleOf(kMask))).value());
    const std::size_t size = engine::ReadAsset(kMask)->size();
    EXPECT_TRUE(archive->Read(PackagePathToAssetsPath(kMask), size));
    // The limit is inclusive: an entry of exactly the limit is read, one byte over is not.
    EXPECT_FALSE(archive->Read(PackagePathToAssetsPath(kMask), size - 1));
}

TEST(AssetMap, SkipsBadLinesAndStopsAtASecondMention) {
    // The leading folders go, letters become lower case, the space is dropped and the dot turns
    // into an underscore.
    EXPECT_EQ(BundleOf("Assets/AssetsPackage/UI/Main Page.png"), "ui/mainpage_png.assetbundle");
    AssetsPathMapping map;
    // "b,one" is kept, the lines without a comma are skipped, and "b,two,ignored" keeps two.
    // "c,one" then names one again and throws, so "c,late" is never reached, while the entries
    // before it remain.
    EXPECT_THROW(map.Initialize("b,one\r\nno comma\r\n\r\nb,two,ignored\nc,one\nc,late\n"), std::invalid_argument);
    EXPECT_THAT(map.GetAllAssetNames("b"), ElementsAre("one", "two"));
    EXPECT_EQ(map.MapAssetPath("one")->assetbundleName, "b");
    EXPECT_FALSE(map.MapAssetPath("late"));
}

}  // namespace
