/*
 * Dresses the desk for the selected island, with a still picture from the island's data and moving
 * scenery that is chosen by map id. ShowMapSpine switches on the one part of the effect area that
 * the island needs and starts its animation, effect or video.
 */
#include "cardplay/level_page/desk_scenery.h"

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "engine/anim/rig.h"
#include "engine/layout/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/video.h"

using namespace engine;

namespace {

// The values are compared with selectMapId, so they must keep to the map ids: Beach is 1 and
// Moving is 4.
enum class Island { Beach = 1, Volcano, Snow, Moving };

Node& Shown(Node& node) {
    node.SetActive(true);
    return node;
}

void PlayVideo(Node& screen) {
    screen.Get<Video>().Play();
    // The cover hides the screen while the video starts, fades out over 3 seconds and is then
    // switched off. The callback holds it by reference.
    Node& cover = Shown(screen.At("changeBack"));
    cover.Get<Image>().FadeTo(0, 3).Then([&cover] { cover.SetActive(false); });
}

}  // namespace

void GameSceneBackGround(Image& image) {
    // Without data for the island the image keeps the sprite it has.
    if (const auto* island = LevelMgr().GetGameLevelData(PlayMgr().selectMapId)) {
        image.SetSprite(AssetPath::Sprite("GameBackGround", island->gameSceneImg));
    }
}

void ShowMapSpine(Node& effectArea) {
    // A map id outside 1 to 4 matches no case, and nothing is started.
    switch (static_cast<Island>(PlayMgr().selectMapId)) {
        case Island::Beach: {
            const Node& trees = Shown(effectArea.At("SpineMap1"));
            trees.Get<Rig>("GameLeftTree").Loop("L_idle");
            trees.Get<Rig>("GameRightTree").Loop("R_idle2");
            break;
        }
        case Island::Volcano: {
            const Node& shore = Shown(effectArea.At("SpineMap2"));
            shore.Get<Rig>("yjBottom").Loop("YJXD_ocean");
            shore.Get<Rig>("yjsGround").Loop("YJZJM");
            break;
        }
        case Island::Snow: Instantiate(AssetPath::AniPattro("Winter"), Shown(effectArea.At("Effect"))); break;
        case Island::Moving: PlayVideo(Shown(effectArea.At("SpineMap4"))); break;
    }
}
