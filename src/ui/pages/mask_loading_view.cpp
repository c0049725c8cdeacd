/*
 * Counts down from 5 in a label, then swaps the label for a cancel button that closes the page.
 */
#include "ui/pages/mask_loading_view.h"

#include "engine/widgets/text.h"
#include "ui/page_mgr.h"

using namespace engine;

void MaskLoadingView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(time, "time");
    Bind(cancelBtn, "cancelBtn");
    add_button_listener("cancelBtn", [this] { OnClickCancel(); });
    cancelBtn->SetActive(false);
    time->SetNumber(allTime);
}

void MaskLoadingView::Update(float deltaTime) {
    if (allTime <= 0) {
        time->GetNode().SetActive(false);
        cancelBtn->SetActive(true);
        return;
    }
    curTime += deltaTime;
    if (curTime < 1) return;
    // Starts from zero again and drops any excess, so a count lasts a second or slightly longer,
    // depending on the frame times.
    curTime = 0;
    time->SetNumber(--allTime);
}

void MaskLoadingView::OnClickCancel() {
    PageMgr::CloseAndDestroyPage<MaskLoadingView>();
}
