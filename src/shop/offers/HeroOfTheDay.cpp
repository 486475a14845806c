/*
 * Puts the limited offer's hero on show and keeps the display in step with the offer. Show stores
 * the type and level that OnProp later passes on, and FixedUpdate calls it again when the hero
 * changes. The 3D display is a shared instance, so each Show needs its Hide.
 */
#include "shop/offers/HeroOfTheDay.h"

#include "battle/preview/ShowUIHero.h"
#include "core/messages/ViewMessages.h"
#include "core/tips/GetSoldierTips.h"
#include "shop/catalogue/InternalPayData.h"

namespace fc {
namespace {

constexpr float kCheerDelay = 1;

} // namespace

HeroOfTheDay::HeroOfTheDay(Node& node, std::optional<int> level) : WidgetComponent(node), m_level(level)
{
    Handle("OnProp", [this] { OnProp(); });
    // m_heroType starts as None, which differs from any real hero, so an update before the first
    // Show would put the hero up unasked.
    SetEnabled(false);
}

void HeroOfTheDay::Show()
{
    const SoldierData hero = InternalPayData::GetXianGouSoldier(m_userDataService, GetClock());
    m_heroType = hero.type;
    m_heroLevel = m_level.value_or(hero.level);
    m_soldierText.SetText(
        Localize("tips.getSoldier", m_heroLevel, GetSoldierTips::instance->GetSoldierName(m_heroType)));
    ShowUIHero::instance->Show(m_heroType, m_heroLevel, kCheerDelay);
    SetEnabled(true);
}

void HeroOfTheDay::Hide()
{
    ShowUIHero::instance->Hide();
    SetEnabled(false);
}

// A purchase brings the hero of that moment, who must be the one on show.
void HeroOfTheDay::FixedUpdate()
{
    if (InternalPayData::GetXianGouSoldier(m_userDataService, GetClock()).type != m_heroType)
        Show();
}

void HeroOfTheDay::OnProp() const
{
    MessageHub::Publish(ShowShuXingDialogMessage{{this}, m_heroType, m_heroLevel});
}

} // namespace fc
