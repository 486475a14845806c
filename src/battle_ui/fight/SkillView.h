#pragma once

#include "battle_ui/fight/SkillViewModel.h"
#include "engine/mvvm/View.h"

namespace fc {

class HeroHead;

/// A head for each of the player's heroes, which fires the ultimate skill when tapped or by itself.
class SkillView : public View {
public:
    explicit SkillView(Node& node);

    /// Half a second later the panel pops in, if the army has a hero and `Hide` has not been called.
    void Show();
    void Hide();

private:
    void FixedUpdate() override;

    void Init();
    void Dispose();
    void ShowMode();
    void ShowHint();
    void OnHeroHeadClick(HeroHead& head);
    void OnBtnSelectClick();

    const SkillViewModel m_viewModel{Service<ILevelService>(), Service<IUserDataService>()};
    Widget& m_skill = Find("Skill");
    Text& m_text = Find<Text>("modeText");
    Widget& m_automaticLook = Find("automaticLook");
    Widget& m_hint = Find("hint");
    std::vector<HeroHead*> m_heads;
    TweenHandle m_pendingShow;
    TweenHandle m_hintFlight;
};

} // namespace fc
