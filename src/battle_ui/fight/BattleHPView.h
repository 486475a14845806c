#pragma once

#include "battle_ui/fight/ArmyBar.h"
#include "battle_ui/fight/BattleHPViewModel.h"
#include "battle_ui/fight/PausePopUp.h"

namespace fc {

/// The display of a running fight: what is left of each side, the coins of its kills, and the pause.
class BattleHPView : public View {
public:
    explicit BattleHPView(Node& node);

    /// Opens the display, whose banner pops in after `delay`, or closes it. A trial keeps the coins of its
    /// earlier waves on the counter unless `isEmptyFightTheEnemyGold`.
    void Show(float delay, bool value, BattleType type, bool isEmptyFightTheEnemyGold);

private:
    void Update(float deltaTime) override;

    void Open(float delay, BattleType type, bool isEmptyFightTheEnemyGold);
    void Close();
    void Refresh();
    void ShowKillCoins(int coins);
    int KillCoins() const;
    bool IsBossFight() const { return m_levelService.GetBattleType() == BattleType::Boss; }

    void OnPause();
    void OnResume();
    void OnQuit();

    ILevelService& m_levelService = Service<ILevelService>();
    const BattleHPViewModel m_viewModel{m_levelService};

    const float m_showDuration = Authored<float>("showDuration");
    Widget& m_vsTransform = Find("vsTransform");
    ArmyBar& m_myBar = Attach<ArmyBar>("myBar", Authored<float>("hpFadeSpeed"));
    ArmyBar& m_enemyBar = Attach<ArmyBar>("enemyBar", Authored<float>("hpFadeSpeed"));
    Widget& m_coinTipsTrans = Find("coinTipsTrans");
    Text& m_coinTipsText = Find<Text>("coinTipsText");
    Button& m_pauseButton = Find<Button>("pauseButton");
    PausePopUp& m_popButton = Attach<PausePopUp>("popButton");

    /// The coins of a trial's earlier waves.
    int m_fightTheEnemyGold = 0;
    int m_shownCoins = 0;
    TweenHandle m_sequence;
};

} // namespace fc
