/*
 * Changes and reads the player's level, kept wheels, counters, boss flags and timed purchases, all
 * held in `m_userData`. Nearly all setters go through `Change`, so the write leaves at the end of
 * the frame; the boss flags wait for the delayed write. The timed purchases share `Extend`, and
 * their getters ask the clock whether the stored expiry has passed.
 */
#include "core/save/UserDataService.h"

#include "engine/Engine.h"

#include <algorithm>

namespace fc {
namespace {

constexpr std::array kBossTips{&UserData::boss1Tips, &UserData::boss2Tips, &UserData::boss3Tips};

bool IsBoss(int boss)
{
    return boss >= 0 && boss < std::ssize(kBossTips);
}

/// Where the wheel of a fight is kept, if it has one that can be bought on.
std::string UserData::*WheelOf(BattleType fight)
{
    switch (fight) {
    case BattleType::PVE:
    case BattleType::PVP: return &UserData::campaignWheel;
    case BattleType::Trial:
    case BattleType::TrialSpin: return &UserData::trialWheel;
    default: return nullptr;
    }
}

} // namespace

void UserDataService::SetLevel(int level)
{
    if (level != m_userData.level)
        Change(m_userData.level, level);
}

const std::string& UserDataService::GetKeptWheel(BattleType fight) const
{
    static const std::string none;
    const auto wheel = WheelOf(fight);
    return wheel ? m_userData.*wheel : none;
}

// PVE and PVP share one wheel, so keeping either replaces it for both. An unchanged wheel asks for
// no write.
void UserDataService::KeepWheel(BattleType fight, std::string wheel)
{
    if (const auto kept = WheelOf(fight); kept && m_userData.*kept != wheel)
        Change(m_userData.*kept, std::move(wheel));
}

void UserDataService::SetLevelBoxGoldCount(int count)
{
    Change(m_userData.levelBoxGoldCount, std::max(count, 0));
}

void UserDataService::SetDoubleCoinCount(int count)
{
    Change(m_userData.doubleCoinCount, std::max(count, 0));
}

void UserDataService::SetBossTips(int boss)
{
    if (IsBoss(boss))
        m_userData.*kBossTips[static_cast<std::size_t>(boss)] = true;
    Save(false);
}

// Bosses count from 0, so 0 reads `boss1Tips`. A number outside 0 to 2 reads as already set.
bool UserDataService::GetBossTips(int boss) const
{
    return !IsBoss(boss) || m_userData.*kBossTips[static_cast<std::size_t>(boss)];
}

// The term counts from now and does not add up: a month bought with ten days left ends one month
// from today. A later expiry, such as a permanent one, is not cut short.
void UserDataService::Extend(std::int64_t& expireTime, bool month)
{
    const std::int64_t bought = AddMonths(m_engine.clock.LocalTicks(), month ? 1 : kMonthsForever);
    Change(expireTime, std::max(expireTime, bought));
}

void UserDataService::SetVIP(bool month)
{
    // A new save's expiry lies 99 years ahead, but it is no entitlement.
    if (!m_userData.vip)
        m_userData.vipExpireTime = 0;
    // This asks for the write, which leaves only at the end of the step, so the flag set next
    // still goes with it.
    Extend(m_userData.vipExpireTime, month);
    m_userData.vip = true;
}

bool UserDataService::GetVIP() const
{
    return m_userData.vip && m_engine.clock.Until(m_userData.vipExpireTime) >= 0;
}

void UserDataService::SetGhostHelp(bool month)
{
    Extend(m_userData.ghostHelpExpireTime, month);
}

bool UserDataService::GetGhostHelp() const
{
    return m_engine.clock.Until(m_userData.ghostHelpExpireTime) >= 0;
}

// A permanent purchase is told by its expiry alone; single months cannot reach twelve, since they
// do not add up.
bool UserDataService::IsForeverGhostHelp() const
{
    return m_userData.ghostHelpExpireTime >= AddMonths(m_engine.clock.LocalTicks(), 12);
}

void UserDataService::SetPassCheckVIP(bool month)
{
    Extend(m_userData.passCheckVIPExpireTime, month);
}

bool UserDataService::GetPassCheckVIP() const
{
    return m_engine.clock.Until(m_userData.passCheckVIPExpireTime) >= 0;
}

} // namespace fc
