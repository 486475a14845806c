#pragma once

#include "home/challenges/ChallengeNotice.h"

namespace fc {

/// Tells the player which level opens the arena or a boss.
class PVPWarningDialog : public ChallengeNotice {
public:
    using ChallengeNotice::ChallengeNotice;

    void Init(PVPTipsType type) const { Present(type, "warning"); }
};

} // namespace fc
