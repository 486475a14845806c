/*
 * Runs the panel of hero heads. Show waits before Init collects the heroes, binds them to the
 * heads and pops the panel in; Hide cancels that wait and empties the heads. Taps and automatic
 * casting both go through OnHeroHeadClick, which casts for a ready hero and otherwise shows a
 * hint.
 */
#include "battle_ui/fight/SkillView.h"

#include "battle_ui/fight/HeroHead.h"
#include "engine/base/Log.h"

namespace fc {
namespace {

constexpr float kShowDelay = 0.5f;
constexpr float kDuration = 0.25f;

constexpr Vec3 kHintStart{0, 322, 0};
constexpr Vec3 kHintEnd{0, 700, 0};
constexpr float kHintStay = 0.5f;
constexpr float kHintFlight = 0.7f;

} // namespace

SkillView::SkillView(Node& node) : View(node)
{
    // The layout fixes the number of heads: each child of "heroes" becomes one.
    for (Widget* widget : Find("heroes").ChildWidgets()) {
        HeroHead& head = widget->Add<HeroHead>();
        Keep(head.Find<Button>("head").used.Connect([this, &head] { OnHeroHeadClick(head); }));
        m_heads.push_back(&head);
    }
    Handle("OnBtnSelectClick", [this] { OnBtnSelectClick(); });
}

void SkillView::Show()
{
    Animate(m_pendingShow, Tween::Sequence().Wait(kShowDelay).Then([this] { Init(); }));
}

void SkillView::Hide()
{
    m_pendingShow.Kill();
    Dispose();
    Disappear(Tween::PopOut(m_skill, kDuration));
}

void SkillView::FixedUpdate()
{
    for (HeroHead* head : m_heads) {
        head->Refresh();
        // Readiness is tested here as well, because an unready head passed on would bring up the
        // hint at each step.
        if (head->IsReady() && m_viewModel.IsAutomatic())
            OnHeroHeadClick(*head);
    }
}

void SkillView::Init()
{
    const SoldierUnitList heroes = m_viewModel.GetHeroes();
    if (heroes.empty())
        return Hide();

    // Clears heads left from an earlier fight: with 2 heroes and 5 heads, the last 3 stay hidden.
    // Heroes beyond the number of heads get none.
    Dispose();
    for (std::size_t i = 0; i < std::min(heroes.size(), m_heads.size()); ++i)
        m_heads[i]->SetHero(heroes[i]);
    ShowMode();
    Appear(Tween::PopIn(m_skill, kDuration));
}

void SkillView::Dispose()
{
    for (HeroHead* head : m_heads)
        head->Clear();
    // Stopped before the alpha is cleared, or the running fade could write to it again.
    m_hintFlight.Kill();
    m_hint.alpha = 0;
}

void SkillView::ShowMode()
{
    const bool automatic = m_viewModel.IsAutomatic();
    m_text.SetKey(automatic ? "fight.automatic" : "fight.manual");
    m_automaticLook.SetActive(automatic);
}

void SkillView::ShowHint()
{
    // Put back at the start each time, since an earlier flight leaves the hint higher up and
    // transparent.
    m_hint.position = kHintStart;
    m_hint.alpha = 1;
    Animate(m_hintFlight, Tween::Move(m_hint, kHintEnd, kHintFlight)
                              .With(Ease::Linear)
                              .Join(Tween::Fade(m_hint, 0, kHintFlight).With(Ease::Linear))
                              .After(kHintStay));
}

void SkillView::OnHeroHeadClick(HeroHead& head)
{
    if (head.IsReady())
        head.Cast(this);
    else
        ShowHint();
}

void SkillView::OnBtnSelectClick()
{
    Log::Debug("hero skills were automatic: {}", m_viewModel.IsAutomatic());
    m_viewModel.ToggleAutomatic();
    ShowMode();
}

} // namespace fc
