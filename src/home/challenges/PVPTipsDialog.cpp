/*
 * Shows the "tips" text for a challenge and leads on to it. `Init` keeps the type, because the
 * battle button later chooses by it between the match view and a boss battle.
 */
#include "home/challenges/PVPTipsDialog.h"

#include "battle/level/BossChallenge.h"
#include "core/messages/ViewMessages.h"
#include "core/services/ILevelService.h"

namespace fc {

PVPTipsDialog::PVPTipsDialog(Node& node) : ChallengeNotice(node)
{
    Handle("OnBattle", [this] { OnBattle(); });
}

void PVPTipsDialog::Init(PVPTipsType type)
{
    m_type = type;
    Present(type, "tips");
}

void PVPTipsDialog::OnBattle()
{
    // Boss types count from 1 and the service from 0, so the type of value 3 starts boss 2.
    if (m_type == PVPTipsType::PVP)
        MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::MatchView});
    else
        Service<ILevelService>().BossBattleSpin(static_cast<int>(m_type) - 1, kBossSpinDelay);
    Dismiss();
}

} // namespace fc
