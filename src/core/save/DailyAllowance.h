#pragma once

/// How often the shop's limited offers can be taken, and each boss be fought, in a day.
namespace fc::DailyAllowance {

constexpr int kDaily1 = 2;
constexpr int kDaily2 = 2;
constexpr int kDaily3 = 1;
constexpr int kBossFights = 3;
constexpr int kGemBuyTroops = 2;

} // namespace fc::DailyAllowance
