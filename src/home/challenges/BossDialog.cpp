/*
 * Fills one card per entry of `kBossChallenges` and turns a tap on a card into a boss battle or a
 * level warning. The handlers and widgets are numbered from 1, while `OnBattle` and the level
 * service take the index from 0, so "OnBattle1" starts boss 0.
 */
#include "home/challenges/BossDialog.h"

#include "battle/level/BossChallenge.h"
#include "core/messages/ViewMessages.h"
#include "core/save/DailyAllowance.h"
#include "core/tips/GetSoldierTips.h"

namespace fc {

BossDialog::BossDialog(Node& node) : Window(node)
{
    Handle("OnClose", [this] { Dismiss(); });
    for (int boss = 0; boss < std::ssize(kBossChallenges); ++boss)
        Handle(Format("OnBattle{0}", boss + 1), [this, boss] { OnBattle(boss); });
}

void BossDialog::Init()
{
    int number = 0;
    for (const BossChallenge& challenge : kBossChallenges) {
        const std::string boss = Format("boss{0}", ++number);
        const int tickets = (m_userDataService.*challenge.getTickets)();
        Find<Text>(boss + "CountText").SetText(Format("{0} / {1}", tickets, DailyAllowance::kBossFights));
        // Only missing tickets switch the button off. A boss locked by level keeps its button, so
        // that a tap can reach the warning in `OnBattle`.
        Find<Button>(boss + "Button").SetEnabled(tickets > 0);

        // Every card has children of the same names, so they are looked up below the card and not
        // below the dialog.
        const Widget& card = Find(boss);
        const bool locked = m_userDataService.GetLevel() < challenge.minLevel;
        card.Find<Text>("bossName").SetText(GetSoldierTips::instance->GetSoldierName(challenge.type));
        card.Find<Text>("prize").SetText(Localize("boss.prize", challenge.winHeroLevel));
        card.Find<Text>("minLevel").SetText(Localize("boss.minLevel", challenge.minLevel));
        card.Find("locked").SetActive(locked);
        card.Find("unlocked").SetActive(!locked);
    }
}

void BossDialog::OnBattle(int boss)
{
    // The early return skips `Dismiss`, so the dialog stays open behind the warning.
    if (m_userDataService.GetLevel() < kBossChallenges[boss].minLevel)
        return MessageHub::Publish(ShowViewMessage{{this}, ShowViewType::PVPWarning, boss + 1});

    m_levelService.BossBattleSpin(boss, kBossSpinDelay);
    Dismiss();
}

} // namespace fc
