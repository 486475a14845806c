#pragma once

#include <string>
#include <vector>

namespace fc {

/// One day of the seven-day sign-in.
struct SignInData {
    static constexpr int kCoinAward = 1001;
    static constexpr int kGemAward = 2001;
    static constexpr int kDoubleCoinAward = 3001;
    static constexpr int kSoldierAward = 4001;
    static constexpr int kHeroAward = 5001;

    int id = 0;
    std::string des{};
    int awardId = 0;
    int number = 0;
    int multiple = 0; ///< factor on `number` when a video is watched
    std::string icon{};
    std::string NameKey{};
};

struct SignInDataConfig {
    std::vector<SignInData> list{};
};

} // namespace fc
