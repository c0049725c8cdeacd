#include "features/reward/triple_offer.h"

#include <memory>
#include <utility>

#include "features/dialogs/game_ad_confirm_view.h"
#include "services/ads/game_medra_manager.h"
#include "ui/page_mgr.h"

void TripleOffer::Show() const {
    ADConfirmInfo choices{[*this] { LaterCallBack(); }, [*this] { WatchCallBack(); }};
    PageMgr::ShowPage<GameADConfirmView>(std::move(choices), analyticsTag);
}

void TripleOffer::WatchCallBack() const {
    GameMedraManager* ads = GameMedraManager::Instance();
    if (!ads) return;
    // An ad that is watched to its end reports its reward and then its dismissal: only the first report counts.
    const auto payOnce = [pay = pay, isPaid = std::make_shared<bool>(false)](int mul, RewardFromType from) {
        if (!std::exchange(*isPaid, true)) pay(mul, from);
    };
    const auto paySingle = [payOnce, from = single](const auto&...) { payOnce(1, from); };
    ads->ShowRewardedAD(
        std::string(adCategory), std::string(adName), [payOnce, from = tripled] { payOnce(3, from); }, paySingle,
        paySingle);
}
