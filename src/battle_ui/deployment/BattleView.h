#pragma once

#include "battle_ui/deployment/BattleViewModel.h"
#include "core/services/IGameDataService.h"
#include "core/services/ILevelService.h"
#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/types/GameState.h"
#include "core/widgets/SlidingPanel.h"
#include "engine/mvvm/View.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ParticleEmitter.h"

namespace fc {

/// The buttons round the board while the player arranges the army for a campaign level or a trial.
class BattleView : public View {
public:
    enum class Style { Trial, Normal };

    explicit BattleView(Node& node);

    /// Without `isControlTop` only the bottom panel slides, as on the way to and from the barracks.
    void Show(bool show, bool isControlTop);
    void SetInterfaceStyle(Style type);

    /// Brings out the button that toggles this panel.
    void SetDebugView(Node& debugView);

private:
    void FixedUpdate() override;

    void BindCardButton(int grade, const Property<int>& count);
    void OnUpdateBattleSoldierMessage();
    void RefreshChouBing();
    void ShowAutoMergeEndTime();
    std::int64_t AutoMergeSecondsLeft() const;

    void OnStartBattleRequest();
    void OnSoldierCardMenu();
    void OnHeroSoldierCardMenu();
    void OnShowAutoMegePanel();
    void OnShowDebug();
    void OnChangeLanguageMessage();

    /// Brings the first barracks card of a grade onto the board.
    void CallSoliderCard(int grade);

    IUserDataService& m_userDataService = Service<IUserDataService>();
    ILevelService& m_levelService = Service<ILevelService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    BattleViewModel m_viewModel{m_userDataService, Service<IGameDataService>(), m_thirdPartSDKService};

    const SlidingPanel m_top{Root(), "top"};
    const SlidingPanel m_bottom{Root(), "bottom"};
    Text& m_levelText = Find<Text>("levelText");
    Button& m_startBattle = Find<Button>("startBattle");
    Widget& m_startBattleMask = Find("startBattleMask");
    Widget& m_startBattleBtnIcon = Find("startBattleBtnIcon");
    Widget& m_pocket = Find("pocket");
    Widget& m_cardCount = Find("cardCount");
    Widget& m_heroBtn = Find("heroBtn");
    Widget& m_chouBingRect = Find("chouBing");
    Widget& m_chouBingTips = Find("chouBingTips");
    Text& m_chouKaText = Find<Text>("chouKaText");
    Widget& m_autoMegedUnitGroup = Find("autoMegedUnitGroup");
    Text& m_autoMegeEndTimeTextl = Find<Text>("autoMegeEndTimeText");
    Text& m_autoMegeTitleTextl = Find<Text>("autoMegeTitleText");
    Motion& m_autoMergeRotateCircle = *Find("autoMergeRotateCircle").Get<Motion>();
    ParticleEmitter& m_callCardFx = Find<ParticleEmitter>("callCardFx");
    const Color m_shortOfCoinsColor = Authored<Color>("shortOfCoinsColor");

    Ref<Node> m_debugView;

    /// The deployment that the view is styled for.
    GameState m_inTheTopGameState = GameState::Battle;
};

} // namespace fc
