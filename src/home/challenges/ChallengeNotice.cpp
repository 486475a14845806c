/*
 * Builds a text key from a challenge type and the kind of notice, and shows that text with the
 * boss's emblem. Derived dialogs call `Present` with their own kind.
 */
#include "home/challenges/ChallengeNotice.h"

#include "battle/level/BossChallenge.h"
#include "engine/Engine.h"

namespace fc {

ChallengeNotice::ChallengeNotice(Node& node) : Window(node)
{
    Handle("OnClose", [this] { Dismiss(); });
}

void ChallengeNotice::Present(PVPTipsType type, std::string_view kind) const
{
    // Beyond this range `number - 1` below could index outside the boss table.
    if (type < PVPTipsType::PVP || type > PVPTipsType::Boss3)
        return;

    std::string subject = "pvp";
    // The type's value is the boss's number from 1: value 2 with the kind "tips" gives the key
    // "boss2.tips" and the emblem of `kBossChallenges[1]`. The arena keeps the template's emblem.
    if (const int number = static_cast<int>(type); type != PVPTipsType::PVP) {
        subject = Format("boss{0}", number);
        Find<Image>("emblem").SetSprite(Format("bosses/{0}", NameOf(kBossChallenges[number - 1].type)));
    }
    Find<Text>("tips").SetText(GetEngine().localization.GetText(Format("{0}.{1}", subject, kind)));
}

} // namespace fc
