/*
 * Fills a message box from its page data and sends its three buttons through `Answer`, which
 * closes the box, plays the click sound and then runs the caller's action.
 */
#include "features/dialogs/game_common_view.h"

#include "core/resources/asset_path.h"
#include "core/sound/audio_type.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameCommonView::Awake(Node& go) {
    UIPage::Awake(go);
    add_button_listener("BackGround/Btn_Ok", [this] { OnClickOk(); });
    add_button_listener("BackGround/two/Btn_Quit", [this] { OnClickQuit(); });
    add_button_listener("BackGround/two/Btn_Continue", [this] { OnClickContinue(); });
}

void GameCommonView::Refresh() {
    // Without page data the other defaults of `CommonInfo` hold too: the Ok button alone, and no
    // action behind it.
    commonInfo = DataOr(0, CommonInfo{.CommonContent = "Not Enough Gold"});
    InitUI();
}

void GameCommonView::InitUI() {
    // Only `payFail` changes the look, with its own object in place of the text and its own title;
    // `common` and `levelEnd` look the same here.
    const bool isPayFail = commonInfo.CurCommonType == CommonType::payFail;
    At("BackGround/CenterArea/payFall").SetActive(isPayFail);
    Text& commonTxt = Get<Text>("BackGround/CenterArea/commonTxt");
    commonTxt.GetNode().SetActive(!isPayFail);
    commonTxt.SetText(commonInfo.CommonContent);
    Image& title = Get<Image>("BackGround/TopArea/title");
    title.SetSprite(isPayFail ? AssetPath::Sprite("GameShop", "img_text_failure")
                              : AssetPath::Sprite("GameCommon", "img_text_tips"));
    // Has to follow `SetSprite`, since the size comes from the sprite just set.
    title.SetNativeSize();

    const bool isOne = commonInfo.CurBtnType == BtnType::one;
    At("BackGround/Btn_Ok").SetActive(isOne);
    At("BackGround/two").SetActive(!isOne);
}

void GameCommonView::Answer(const std::function<void()>& action) {
    PageMgr::CloseAndDestroyPage<GameCommonView>();
    SoundMgr::GetInstance().Play2DSound(AudioType::SClickBtn);
    if (action) action();
}
