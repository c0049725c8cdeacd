#pragma once

#include <string_view>
#include <vector>

#include "data/rewards/game_prop_item_data.h"
#include "ui/ui_page.h"

class Card;

/// The game inside a box: cards win from the island's pool until the bomb comes, and the box pays what they won.
/// Page data: std::string, the bomb's turn as "3" or as a range "2,4"; int, the box id.
class GameTreasureBoxView : public UIPage {
public:
    static constexpr int kCardCount = 9;

    GameTreasureBoxView() : UIPage(UIType::Normal, UIMode::DoNothing) {}

    void Awake(engine::Node& go) override;
    void Active() override;
    void Refresh() override;
    void Update(float deltaTime) override;
    void Hide() override;

    void CloseTips() { boxTips->SetActive(false); }

private:
    static int GetRandomBombPos(std::string_view rule);
    /// Deals the cards, and answers how many seconds that takes.
    float CreateBoxInfo();
    void ShowBoxTips();
    void BoxAniCompeleted() { noClick->SetActive(false); }
    void ClickBoxCard(Card& card);
    void PayCard(Card& card);
    void EndBoxGame();
    void Explode();
    void Leave();
    void ClearObj();

    engine::Handle<engine::Node> boxRoot, noClick, boxTips, bombSpine;
    std::vector<PropItem> boxReward;  ///< What is left of the pool.
    std::vector<PropItem> won_;
    int bombPos = 0;
    int clickNum = 0;
    int totalGold = 0;
};
