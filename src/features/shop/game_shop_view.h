#pragma once

#include <vector>

#include "data/tables/feature_rows.h"
#include "ui/ui_page.h"

namespace engine {
class ScrollView;
}

/// The shop's offers, a card for each listed row. No page data.
class GameShopView : public UIPage {
public:
    GameShopView() : UIPage(UIType::Normal, UIMode::TweeloFadeScale) {}

    void Awake(engine::Node& go) override;
    void Refresh() override;
    void Hide() override;
    using Rows = std::vector<HeldraShopConfig>;
    /// The rows that it lists, in the order shown.
    struct Listed {
        Rows big, small, hideInMore;
    };

private:
    void InitData();
    void InitUI();
    void InitBigItemUI();
    void InitSmallItemUI();
    void InitHideInMoreUI();
    void AddCard(const HeldraShopConfig& row);
    void ClearObj();
    void OnClickMore();
    static void OnClickClose();

    engine::Handle<engine::Node> bigItem, smallItem, moreItem, videoItem, bigRoot, smallRoot;
    engine::Handle<engine::ScrollView> scrollRect;
    Listed listed;
    bool isHaveMore = false;  ///< The More card stands in for `listed.hideInMore`.
};
