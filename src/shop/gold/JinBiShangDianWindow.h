#pragma once

#include "engine/mvvm/Window.h"
#include "shop/gold/JinBiShangDianViewModel.h"
#include "shop/offers/DailyOffers.h"
#include "shop/offers/HeroOfTheDay.h"

namespace fc {

/// The gold shop: one long list of everything that is sold for money, gems or a video.
class JinBiShangDianWindow : public Window {
public:
    explicit JinBiShangDianWindow(Node& node);

    /// Prepares the freshly shown shop, at one of the scroll positions of `ShowShopWindowMessage`.
    void InitPos(float value);

private:
    struct SoldierOffer {
        InternalPayType type;
        Button& button;
        Text& counter;
    };

    void FixedUpdate() override { CheckState(); }
    void OnDismiss() override { m_hero.Hide(); }

    void BindCounters();
    void BindStoreProducts();
    void BindGemOffers();
    void BindDailyOffers();

    void CheckState();
    void ScrollTo(float position) const;
    void Buy(InternalPayType product) const;
    void OnBuyShouChong();
    void OnBuyTroops1() const;
    void OnVip();

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    JinBiShangDianViewModel m_viewModel{m_userDataService, m_levelService, m_thirdPartSDKService, GetClock()};

    DailyOffers& m_dailyOffers = Attach<DailyOffers>("dailyOffers");
    HeroOfTheDay& m_hero = Attach<HeroOfTheDay>("xianGouRoot");
    Button& m_xianGouButton = Find<Button>("xianGouButton");
    Widget& m_shouChongRoot = Find("shouChongRoot");
    std::vector<SoldierOffer> m_soldierOffers;
};

} // namespace fc
