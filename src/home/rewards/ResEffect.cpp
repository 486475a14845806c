#include "home/rewards/ResEffect.h"

#include "core/tips/GetSoldierTips.h"
#include "core/widgets/SoldierCard.h"

namespace fc {
namespace {

constexpr const char* kGainPattern = "{0} + {1:D}";

/// The gem tip stands over the coin tip, since they often come together.
constexpr float kGemTipOffset = 96;

} // namespace

ResEffect::ResEffect(Node& node) : WidgetComponent(node)
{
    Subscribe<ResAddMessage>([this](const auto& message) { OnResAddMessage(message); });
}

ResEffect::Counter ResEffect::MakeCounter(std::string_view name, std::string_view text,
                                          const ScrambledProperty& saved) const
{
    return {Find<Text>(text), Attach<RewardFlight>(name, Find(text)), saved};
}

void ResEffect::OnResAddMessage(const ResAddMessage& message)
{
    const Vec3 start = message.startPos.x > 0 ? message.startPos : m_start.WorldPosition();
    const RewardFlight::Launch launch{message.vfxCount, start, m_explosionRadius, m_moveTime};
    if (message.coin > 0)
        Run(OnCoinAnimation(launch, message.coin, message.hackCoin));
    if (message.gem > 0)
        Run(OnGemAnimation(launch, message.gem));
    if (message.rankScore != 0)
        Run(m_rank.DoRankEffect(message.rankScore, &m_start, m_moveTime));
    if (!message.soliderData)
        return;

    // Copies: the records may be a product's own, to be granted again, and a stored card may merge at once.
    std::vector<SoldierData> soldiers;
    for (const SoldierDataPtr& soldier : *message.soliderData)
        soldiers.push_back(*soldier);
    Run(OnSoldierAnimation(launch, std::move(soldiers)));
}

Routine ResEffect::OnCoinAnimation(RewardFlight::Launch launch, int value, bool hackCoin)
{
    OwedTicket owed = m_userDataService.Owe(Goods{.coin = value});
    co_await CountUp(m_coins, launch, value, owed);

    // A video's bonus is twice the grant before it, which has landed already. While that grant's tip is up
    // it shows the sum of the two; once it has gone, the bonus has a tip of its own.
    GetSoldierTips& tips = *GetSoldierTips::instance;
    const std::int64_t shownGain = hackCoin && tips.lastCoinText ? std::int64_t{value} / 2 * 3 : value;
    const std::string tip = Format(kGainPattern, Localize("tips.coin"), shownGain);
    if (shownGain != value)
        tips.lastCoinText->SetText(tip);
    else
        tips.NewTips(kWhite, tip, 0, true);
}

Routine ResEffect::OnGemAnimation(RewardFlight::Launch launch, int value)
{
    OwedTicket owed = m_userDataService.Owe(Goods{.gem = value});
    co_await CountUp(m_gems, launch, value, owed);
    GetSoldierTips::instance->NewTips(kWhite, Format(kGainPattern, Localize("tips.gem"), value),
                                      kGemTipOffset);
}

Routine ResEffect::CountUp(Counter counter, RewardFlight::Launch launch, std::int64_t gain, OwedTicket owed)
{
    TweenHandle counting;
    launch.onArriving = [&](float lead, float spread) {
        const double from = std::stod(counter.text.GetText());
        // To what the player will hold: the saved amount does not count what is still in the air.
        const double to = static_cast<double>(counter.saved + gain);
        const auto show = [&text = counter.text, from, to](float progress) {
            text.SetNumber(std::llround(std::lerp(from, to, progress)));
        };
        counting = Animate(Tween::Value(0, 1, spread, show).After(lead));
    };
    // The goods are counted in the write that `Owe` asked for: the count waits for it.
    co_await m_userDataService.Saved();
    co_await counter.flight.Fly(launch);
    co_await Seconds(0.1f);

    // The count was a guess; the save has the last word.
    counting.Kill();
    owed.Pay();
    counter.text.SetNumber(counter.saved);
}

Routine ResEffect::OnSoldierAnimation(RewardFlight::Launch launch, std::vector<SoldierData> soldiers)
{
    for (const SoldierData& soldier : soldiers)
        StoreSoldier(soldier);
    MessageHub::Publish(GrantedSoldiersStoredMessage{{this}});
    co_await m_userDataService.Saved();

    launch.count = static_cast<int>(soldiers.size());
    launch.radius *= launch.count == 1 ? 0 : 0.5f;
    launch.dress = [&soldiers](Widget& widget, int index) {
        SoldierCard& card =
            widget.Get<SoldierCard>() ? *widget.Get<SoldierCard>() : widget.Add<SoldierCard>();
        card.SetSoldier(soldiers[index].type, soldiers[index].level);
    };
    launch.onArriving = [this, &soldiers](float, float) { Run(OnAddSoldier(soldiers)); };
    co_await m_soldiers.Fly(launch);
}

void ResEffect::StoreSoldier(const SoldierData& soldier)
{
    const SoldierDataPtr record = MakeSoldierData(soldier.type, soldier.level, soldier.slot);
    if (m_userDataService.IsHero(record->type) && m_userDataService.IsSameTypeSoldier(record))
        return m_userDataService.AddMySoldierDataInCard(record, true);

    if (!IsBoardSlot(record->slot) || !m_userDataService.IsSlotEmpty(record->slot))
        record->slot = m_levelService.GetEmptySlot();
    m_userDataService.AddMySoldierData(record);
}

Routine ResEffect::OnAddSoldier(std::vector<SoldierData> soldiers)
{
    co_await Seconds(0.2f);
    for (const SoldierData& soldier : soldiers) {
        GetSoldierTips::instance->NewGetSoldierTips(soldier.type, soldier.level,
                                                    soldiers.size() == 1 ? 1 : 0.1f);
        co_await Seconds(0.35f);
    }
}

} // namespace fc
