/*
 * Shows the gems and rank icon of a promotion, and on closing turns what the ticket holds into a
 * `ResAddMessage`.
 */
#include "home/rank/JinJiWindow.h"

#include "core/messages/RewardMessages.h"
#include "core/services/IUserDataService.h"
#include "core/types/RankTiers.h"
#include "core/widgets/UIRefInstance.h"

namespace fc {
namespace {

constexpr int kFlyingGems = 30;

} // namespace

JinJiWindow::JinJiWindow(Node& node) : Window(node)
{
    Handle("OnClose", [this] { OnClose(); });
}

void JinJiWindow::Init(int gem, OwedTicket owed)
{
    m_owed = std::move(owed);
    Find<Text>("gemNumText").SetNumber(gem);

    // `GetRankIcon` wants a score, so the tier becomes the score at which it starts.
    // `RankEffect::PromoteTo` has raised the stored tier before this window opens.
    const int tier = Service<IUserDataService>().GetUserData().topPVPRankLevel;
    Find<Image>("rankIcon").sprite = &UIRefInstance::instance->GetRankIcon(tier * kRankScorePerTier);
}

void JinJiWindow::OnClose()
{
    // Only what the ticket holds is the player's; the fly-in owes it anew.
    const int gem = m_owed.Take().gem;
    if (gem > 0)
        MessageHub::Publish(ResAddMessage{{this}, 0, gem, kFlyingGems});
    Dismiss();
}

} // namespace fc
