#pragma once

#include "battle_ui/recruit/BattleRecruitModel.h"
#include "battle_ui/recruit/ContentSliderScale.h"
#include "battle_ui/recruit/LuckyBoxPanel.h"
#include "battle_ui/recruit/RecruitReveal.h"
#include "core/widgets/LevelStars.h"
#include "engine/mvvm/Window.h"

#include <deque>

namespace fc {

/// Sells groups for coins. It shows one of three panels: the tiers with the luck meter, the showcase of the
/// group just bought, or the lucky boxes.
class BattleRecruit : public Window {
public:
    explicit BattleRecruit(Node& node);

private:
    void OnCreate() override;
    void OnDismiss() override;
    void FixedUpdate() override;

    int Tier() const { return m_sliderScale.GetContentChildIndex(); }
    void BindTierCard(int tier);
    void ShowTier();
    void SetRefreshUI(int goldCount, int levelCount);
    void ShowGoldText(bool unlocked) { Find("coinIcon").SetActive(unlocked); }
    void ShowLuck();
    void SetLuckyBoxAnim();

    /// Shows the group bought, or, while another is shown, after it.
    void OpenNewInterface(const SoldierData& soldier);
    void Reveal(const SoldierData& soldier);
    void OnGoldRequest(const SoldierDataPtr& soldier);

    /// Switches between the showcase and, with `isBack`, the tiers.
    void OnMarginBackLastInterface(bool isBack);
    void OnBackClick() { Dismiss(); }
    void OnLuckyClick();
    void OnTreasureBoxClick();

    BattleRecruitModel m_recruitModel{GetEngine()};
    ContentSliderScale& m_sliderScale = Attach<ContentSliderScale>("carousel");
    RecruitReveal& m_showcase = Attach<RecruitReveal>("Hero");
    LevelStars& m_showcaseStars = m_showcase.Find("stars").Add<LevelStars>();
    LuckyBoxPanel& m_treasureBox = Attach<LuckyBoxPanel>("TreasureBox", m_recruitModel);

    /// Groups bought that wait for the showcase, in the order bought: several can land with one write.
    std::deque<SoldierData> m_unrevealed;
    Widget& m_recruitingSoldiers = Find("RecruitingSoldiers");
    Widget& m_btnClose = Find("Btn_Close");
    Button& m_btnLucky = Find<Button>("Btn_Lucky");
    Button& m_buttonGold = Find<Button>("buttonGold");
    Text& m_goldText = Find<Text>("GoldText");
    const Color m_priceColor = Authored<Color>("priceColor");
    const Color m_shortOfCoinsColor = Authored<Color>("shortOfCoinsColor");
};

} // namespace fc
