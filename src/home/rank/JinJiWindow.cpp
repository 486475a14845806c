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
    m_gem = gem;
    m_owed = std::move(owed);
    Find<Text>("gemNumText").SetNumber(gem);

    const int tier = Service<IUserDataService>().GetUserData().topPVPRankLevel;
    Find<Image>("rankIcon").sprite = &UIRefInstance::instance->GetRankIcon(tier * kRankScorePerTier);
}

void JinJiWindow::OnClose()
{
    // The fly-in owes the gems anew.
    std::ignore = m_owed.Take();
    MessageHub::Publish(ResAddMessage{{this}, 0, m_gem, kFlyingGems});
    Dismiss();
}

} // namespace fc
