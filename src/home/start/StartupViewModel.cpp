/*
 * Publishes the request for the shop and works out which campaign level still bars the next trial.
 */
#include "home/start/StartupViewModel.h"

#include "core/messages/ViewMessages.h"

namespace fc {
namespace {

constexpr int kLastGatedTrial = 90;
constexpr int kLevelsPerTrial = 5;

} // namespace

void StartupViewModel::OnShangDian() const
{
    MessageHub::Publish(ShowShopWindowMessage{{this}, ShowShopWindowMessage::kTop});
}

std::optional<int> StartupViewModel::TrialGate() const
{
    const int level = m_userDataService.GetLevel();
    if (level <= kFirstTrialGate)
        return kFirstTrialGate;

    const int trial = m_userDataService.GetTrialLevel();
    if (trial > kLastGatedTrial)
        return std::nullopt;

    // Trial 1 has its gate at level 25, trial 2 at 30 and trial 90 at 470. A player at level 30 is
    // still barred from trial 2 and gets in at 31.
    const int gate = kFirstTrialGate + (trial - 1) * kLevelsPerTrial;
    return level <= gate ? std::optional(gate) : std::nullopt;
}

} // namespace fc
