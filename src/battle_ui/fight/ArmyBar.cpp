/*
 * Turns a count or a fraction into figures and a front bar, while Update lets the second bar drift
 * after it. Reset supplies the total that both setters work from.
 */
#include "battle_ui/fight/ArmyBar.h"

#include "battle/units/Amounts.h"

namespace fc {
namespace {

/// The trailing bar gains this much speed for each unit of its gap.
constexpr float kCatchUp = 0.8f;

} // namespace

void ArmyBar::Reset(int total)
{
    m_total = total;
    // -1 differs from a real count, so Show rewrites the text even if only the total has changed.
    m_left = -1;
    m_hpBG.fillAmount = 1;
    Show(total, 1);
}

void ArmyBar::SetCount(int left)
{
    Show(left, static_cast<float>(left) / static_cast<float>(std::max(m_total, 1)));
}

void ArmyBar::SetFraction(float fraction)
{
    Show(TruncateAmount(Scaled(fraction, m_total)), fraction);
}

void ArmyBar::Update(float deltaTime)
{
    const float gap = m_hp.fillAmount - m_hpBG.fillAmount;
    const float step = (m_hpFadeSpeed + std::abs(gap) * kCatchUp) * deltaTime;
    // The max ends the drift at the front bar instead of beyond it, and copysign lets it run in
    // either direction.
    m_hpBG.fillAmount = m_hp.fillAmount - std::copysign(std::max(std::abs(gap) - step, 0.0f), gap);
}

void ArmyBar::Show(int left, float fraction)
{
    m_hp.fillAmount = glm::clamp(fraction, 0.0f, 1.0f);
    if (std::exchange(m_left, left) != left)
        m_num.SetText(Format("{0:D}/{1:D}", left, m_total));
}

} // namespace fc
