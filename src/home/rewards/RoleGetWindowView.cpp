/*
 * Presents each soldier for a moment, then grants the whole set through one `ResAddMessage`.
 * `SetShowData` makes sure that the soldiers are owed and starts `ShowAll` in the scope `m_show`.
 * The end of the show and an early close both come to `OnDismiss`, the one place that takes the
 * ticket and grants.
 */
#include "home/rewards/RoleGetWindowView.h"

#include "battle/preview/ShowUIHero.h"
#include "core/messages/RewardMessages.h"
#include "core/services/IUserDataService.h"
#include "core/sound/SFXManager.h"
#include "core/tips/GetSoldierTips.h"
#include "engine/base/Error.h"

namespace fc {
namespace {

constexpr float kRoleSeconds = 1.25f;
constexpr float kGapSeconds = 0.5f;
constexpr int kVfxCount = 40;

} // namespace

RoleGetWindowView::RoleGetWindowView(Node& node) : Window(node)
{
    Handle("OnClose", [this] { Dismiss(); });
}

void RoleGetWindowView::SetShowData(const SoldierDatas& roles, OwedTicket owed)
{
    if (roles.empty())
        throw Error("the showcase has no soldier to show");

    // A ticket that came with the soldiers is taken over; owing them again would grant them twice.
    m_owed = owed.IsOwed() ? std::move(owed) : Service<IUserDataService>().Owe({.soldiers = roles});
    m_show.Run(ShowAll(roles));
}

// The list is a copy, because the show outlasts the call that started it.
Routine RoleGetWindowView::ShowAll(SoldierDatas roles)
{
    for (std::size_t index = 0; index < roles.size(); ++index) {
        // The gap comes only between soldiers: three take 3 × 1.25 + 2 × 0.5 = 4.75 seconds.
        if (index > 0)
            co_await Seconds(kGapSeconds);
        Find<Text>("countText").SetText(roles.size() > 1 ? Format("{0}/{1}", index + 1, roles.size()) : "");
        ShowRole(*roles[index]);
        co_await Seconds(kRoleSeconds);
        CloseRole();
    }
    // Keep this last: dismissing leads to `OnDismiss`, which cancels the scope that this routine
    // runs in.
    Dismiss();
}

void RoleGetWindowView::ShowRole(const SoldierData& role)
{
    const bool hero = IsHeroType(role.type);
    ShowUIHero::instance->Show(role.type, role.level, 0);
    (hero ? m_highClassEffect : m_generalEffect).SetActive(true);
    SFXManager::Play(Authored<std::string>(hero ? "heroAudio" : "soldierAudio"));

    const GetSoldierTips& tips = *GetSoldierTips::instance;
    Text& name = Find<Text>("nameText");
    name.SetText(Localize("tips.getSoldier", role.level, tips.GetSoldierName(role.type)));
    name.color = tips.GetSoldierColor(role.type);

    m_roleObj.SetActive(true);
    Animate(Tween::PopIn(m_roleObj, 0.3f));
}

void RoleGetWindowView::CloseRole()
{
    ShowUIHero::instance->Hide();
    for (Widget* part : {&m_generalEffect, &m_highClassEffect, &m_roleObj})
        part->SetActive(false);
}

void RoleGetWindowView::OnDismiss()
{
    // Stops the show first, so that it cannot bring up another soldier after the cleanup.
    m_show.CancelAll();
    // An early close may cut in between `ShowRole` and `CloseRole`, with the model and effects
    // still up.
    CloseRole();

    ResAddMessage grant{{this}, 0, 0, kVfxCount};
    grant.soliderData = m_owed.Take().soldiers;
    MessageHub::Publish(grant);
}

} // namespace fc
