#pragma once

#include "home/challenges/ChallengeNotice.h"

namespace fc {

/// Introduces the arena or a boss that has just opened, and offers to go there at once.
class PVPTipsDialog : public ChallengeNotice {
public:
    explicit PVPTipsDialog(Node& node);

    void Init(PVPTipsType type);

private:
    void OnBattle();

    PVPTipsType m_type = PVPTipsType::PVP;
};

} // namespace fc
