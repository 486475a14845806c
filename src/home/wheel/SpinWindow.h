/*
 * Declares the window that owns the wheel's view model and animates its results. Show opens or
 * closes it, the view model's requests come in through observers, and the tween handles hold what
 * is still moving, so that closing can cut an animation short or finish it.
 */
#pragma once

#include "core/services/IThirdPartSDKService.h"
#include "core/services/IUserDataService.h"
#include "core/widgets/SlidingPanel.h"
#include "core/widgets/UIMaterialProp.h"
#include "engine/mvvm/View.h"
#include "engine/ui/ParticleEmitter.h"
#include "home/wheel/SpinDisc.h"
#include "home/wheel/SpinViewModel.h"

namespace fc {

/// The lucky wheel that stands before every fight.
class SpinWindow : public View {
public:
    explicit SpinWindow(Node& node);

    /// The strip that lends the wheel its icons and catches its prizes; needed before the first showing.
    void SetSpinRewardView(SpinRewardView& strip) { m_spinRewardView = &strip; }

    /// Closing applies at once whatever has been won and has not landed yet.
    void Show(bool show, BattleType spinType = BattleType::Show);

private:
    void FixedUpdate() override { RefreshButtons(); }
    void OnHidden() override;

    void Open(BattleType spinType);
    void OnOpened();
    void Close();
    void RefreshButtons();

    void OnSpinInit(const SpinInitData& data);
    void OnSpinRequest(const SpinItem* item);
    // Waits for the save before the disc moves, so the buttons stay off during that wait as well.
    Routine Turn(SpinItem won);
    void Cheer(const SpinItem& item);
    void LiftIcon(const SpinItem& item);
    void FlyToStrip(const SpinItem& item);
    void Land(const SpinItem& item);
    void FinishSpins();

    void OnChouBingRequest(const SoldierDataPtr& hero);
    void DoADSpin();
    void OnADSpin();
    void OnBack();

    void PlayClip(std::string_view member) const;

    IUserDataService& m_userDataService = Service<IUserDataService>();
    IThirdPartSDKService& m_thirdPartSDKService = Service<IThirdPartSDKService>();
    // Built from the two services above, so it has to stay declared after them: members are
    // initialised in the order of declaration.
    SpinViewModel m_viewModel;
    // Borrowed, and used by tweens that are still running, so the strip has to outlive them.
    SpinRewardView* m_spinRewardView = nullptr;
    BattleType m_spinType = BattleType::Show;

    const SlidingPanel m_center{Root(), "center"};
    Widget& m_spinCenter = Find("spinCenter");
    Widget& m_startBattleTrans = Find("startBattleTrans");
    SpinDisc& m_disc = Attach<SpinDisc>("disc");
    Button& m_adSpinButton = Find<Button>("adSpinButton");
    Text& m_spinCousumeText = Find<Text>("spinCousume");
    UIMaterialProp& m_spinButtonUIMat = *Find("spinButtonUIMat").Get<UIMaterialProp>();
    Image& m_spinItemFly = Find<Image>("SpinItemFly");
    Widget& m_heroUIRoot = Find("heroUIRoot");
    const Color m_spinConsumeColorYes = Authored<Color>("spinConsumeColorYes");
    const Color m_spinConsumeColorNo = Authored<Color>("spinConsumeColorNo");

    TweenHandle m_opening;
    // This and m_flight carry a prize to Land, so they are ended with Complete; Kill would drop
    // the callbacks that apply it.
    TweenHandle m_turn;
    TweenHandle m_flight;
    TweenHandle m_punch;
    TweenHandle m_heroPopup;
};

} // namespace fc
