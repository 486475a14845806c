#pragma once

#include "engine/mvvm/View.h"
#include "home/wheel/SpinItem.h"
#include "home/wheel/SpinRewardViewModel.h"

namespace fc {

struct TouchFinger;

/// The strip of battle bonuses: over the wheel, where its prizes land, and under the fight.
class SpinRewardView : public View {
public:
    explicit SpinRewardView(Node& node);

    /// `Hide` also calls off a showing that is still waiting for its delay.
    void Show(float delay, bool top);
    void Hide();

    /// Shows the kinds that are on the wheel; in a trial, also those carried over from earlier waves.
    void InitSpin(const SpinInitData& data);
    void InitTrialSpin(const SpinInitData& data);

    /// The tile of a kind, and its icon.
    Widget& SpinTrans(SpinItemType type) const;
    const Sprite* GetSpinSprite(SpinItemType type) const;

    static Color GetSpinItemColor(int percent);

private:
    void BindTile(const SpinKind& kind);
    void DoShow(bool top);
    void HandleOnFingerDown(const TouchFinger& finger);

    const SpinRewardViewModel m_viewModel{Service<ILevelService>()};

    Widget& m_spinRoot = Find("spinRoot");
    Widget& m_rail = Find("rail");
    Widget& m_values = Find("values");
    Widget& m_spinTipsObj = Find("spinTipsObj");
    Text& m_spinTipsText = Find<Text>("spinTipsText");
    Image& m_spinTipsIcon = Find<Image>("spinTipsIcon");
    const float m_showDuration = Authored<float>("showDuration");

    TweenHandle m_delayedShow;
    TweenHandle m_spinTipsSeq;
};

} // namespace fc
