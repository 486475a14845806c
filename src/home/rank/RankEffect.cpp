#include "home/rank/RankEffect.h"

#include "core/messages/ViewMessages.h"
#include "core/sound/SFXManager.h"
#include "core/types/RankTiers.h"
#include "core/widgets/UIRefInstance.h"
#include "platform/online/WarNet.h"

namespace fc {
namespace {

constexpr int kGemsPerTier = 5;
constexpr float kArrivalScale = 0.4f;

} // namespace

Routine RankEffect::DoRankEffect(int change, const Widget* start, float moveTime)
{
    const int rank = ClampRankScore(std::int64_t{change} + m_userData.rankScore);
    const OwedTicket owed = m_userDataService.Owe(Goods{.rankScore = change});
    // In the same write as the score, so that a kill before the window shows loses neither.
    std::optional<ShowViewMessage> promotion = PromoteTo(RankTierOf(rank));
    co_await Seconds(change > 0 ? 1 : 0.5);
    if (!owed.Landed().HasLanded())
        co_await owed.Landed().Wait();

    SFXManager::Play(Authored<std::string>("rankStartAudioClip"));
    if (promotion)
        MessageHub::Publish(*std::exchange(promotion, std::nullopt));
    Widget& badge = ShowBadge(rank, change);
    badge.SetWorldPosition(start->WorldPosition());
    co_await Seconds(1);

    co_await Animate(Tween::MoveWorld(badge, m_rankIcon.WorldPosition(), moveTime)
                         .With(Ease::InBack)
                         .Join(Tween::Scale(badge, kArrivalScale, moveTime)));
    badge.Destroy();
    Land();
    // A leaderboard that has missed an earlier change is nothing to build on.
    const bool leaderboardIsBehind = m_userData.rankScoreUnreported;
    owed.Pay();
    if (leaderboardIsBehind)
        WarNet::instance->ReportRankScore();
    else
        WarNet::instance->RebaseRankScore(change);
}

std::optional<ShowViewMessage> RankEffect::PromoteTo(int tier)
{
    if (m_userData.topPVPRankLevel >= tier)
        return std::nullopt;

    // Owed in the same breath: a tier is rewarded only once, whether or not its window is ever shown or
    // closed. The window opens once the ticket has landed.
    m_userData.topPVPRankLevel = tier;
    const int gems = (tier + 1) * kGemsPerTier;
    return ShowViewMessage{{this}, ShowViewType::JingJi, gems, {}, m_userDataService.Owe(Goods{.gem = gems})};
}

Widget& RankEffect::ShowBadge(int score, int change) const
{
    UIRefInstance& references = *UIRefInstance::instance;
    Widget& badge = Views().Instantiate("UI/Shared/FlyingRank", references.resourceRoot);
    badge.Find<Image>("picture").sprite = &references.GetRankIcon(score);

    Text& text = badge.Find<Text>(change > 0 ? "gain" : "loss");
    text.SetText(fmt::format("{:+}", change));
    return badge;
}

void RankEffect::Land()
{
    SFXManager::Play(Authored<std::string>("rankOverAudioClip"));
    m_rankVFX.Play();

    // A punch returns to the size that it found, so the one before must be over.
    m_punch.Complete();
    m_punch = Animate(Tween::PunchScale(m_rankText, Vec3(1), 0.2f, 2)
                          .Join(Tween::PunchScale(m_rankIcon, Vec3(1), 0.2f, 2)));
}

} // namespace fc
