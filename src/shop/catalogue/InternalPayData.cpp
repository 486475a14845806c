/*
 * Works out which soldiers a product brings and packs them with coins and gems into one grant. A
 * table of batches serves both the preview, which tells counts, levels and grades, and the
 * delivery, which makes the actual cards. The limited offer stands outside the table, since its
 * hero depends on the day, and is handled first in both paths.
 */
#include "shop/catalogue/InternalPayData.h"

#include "core/data/SoldierTypeGenerator.h"
#include "core/services/IUserDataService.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace fc::InternalPayData {
namespace {

using Type = InternalPayType;

constexpr int kXianGouLevel = 4;
constexpr int kCoinVfxCount = 50;
constexpr int kOtherVfxCount = 40;

/// Some of a product's soldiers: of one type, or each drawn from a grade.
struct Batch : SoldierBatch {
    Type product;
    // `None` marks a batch whose types are drawn at delivery.
    SoldierType type = SoldierType::None;
};

constexpr Batch Drawn(Type product, int count, int grade, int level)
{
    return {{count, level, grade}, product};
}

constexpr Batch Fixed(Type product, int count, SoldierType type, int level)
{
    // The grade is derived from the type, so the preview can show it for fixed soldiers too.
    return {{count, level, GradeOf(type)}, product, type};
}

// A product may own several rows: `troops1` has four common and four elite soldiers, eight in all.
// A product without a row brings no soldiers.
constexpr std::array kBatches{
    Drawn(Type::troops1, 4, kCommonGrade, 4),
    Drawn(Type::troops1, 4, kEliteGrade, 4),
    Drawn(Type::troops2, 5, kHeroGrade, 4),
    Drawn(Type::troops3, 12, kHeroGrade, 4),
    Fixed(Type::buyHuoYanFaShiLiBao, 2, SoldierType::JingYingHuoFaShi, 2),
    Fixed(Type::buyJingYingQiBingLiBao, 2, SoldierType::JingYingQiBing, 2),
    Fixed(Type::buyZhanCheLiBao, 4, SoldierType::TouShiChe, 2),
    Fixed(Type::buyQiBingLiBao, 4, SoldierType::QiBing, 2),
    Fixed(Type::buyDunBingLiBao, 4, SoldierType::DunBing, 3),
    Fixed(Type::buyGongBingLiBao, 4, SoldierType::GongBing, 3),
    Drawn(Type::shouChong, 1, kHeroGrade, 3),
    // Whatever their names say, these are of level 3 and hold no hero.
    Drawn(Type::gembuytroopsLevel4, 1, kCommonGrade, 3),
    Drawn(Type::gembuytroopsEliteLevel4, 1, kEliteGrade, 3),
    Drawn(Type::gembuytroopsHeroLevel4, 1, kCommonGrade, 3),
    Drawn(Type::gembuytroopsHeroLevel4, 1, kEliteGrade, 3),
};

} // namespace

std::vector<SoldierBatch> GetSoldierBatches(InternalPayType type)
{
    // Must agree with `GetXianGouSoldier` in count and level, as the table has no row for this
    // offer.
    if (type == Type::xianGou)
        return {{1, kXianGouLevel, kHeroGrade}};

    std::vector<SoldierBatch> batches;
    for (const Batch& batch : kBatches) {
        if (batch.product == type)
            batches.push_back(batch);
    }
    return batches;
}

int CountSoldiers(InternalPayType type)
{
    int count = 0;
    for (const SoldierBatch& batch : GetSoldierBatches(type))
        count += batch.count;
    return count;
}

std::optional<SoldierDatas> GetInternalPaySoliderList(InternalPayType type, IUserDataService& userDataService,
                                                      const Clock& clock)
{
    if (type == Type::xianGou)
        return SoldierDatas{std::make_shared<SoldierData>(GetXianGouSoldier(userDataService, clock))};

    SoldierDatas soldiers;
    for (const Batch& batch : kBatches) {
        // The product test in the loop condition skips the rows of other products.
        for (int i = 0; batch.product == type && i < batch.count; ++i) {
            const bool drawn = batch.type == SoldierType::None;
            // Draws once per soldier, not per batch, so the twelve heroes of `troops3` can differ.
            soldiers.push_back(MakeSoldierData(
                drawn ? userDataService.GetRandomSoldierType(batch.grade) : batch.type, batch.level));
        }
    }
    if (soldiers.empty())
        return std::nullopt;
    return soldiers;
}

ResAddMessage Delivery(Sender sender, InternalPayType type, int coin, int gem,
                       IUserDataService& userDataService, const Clock& clock)
{
    // Coins decide the effect count even when gems come along: 10000 coins with 200 gems give 50,
    // gems alone give 40.
    ResAddMessage goods{{sender}, coin, gem, coin > 0 ? kCoinVfxCount : kOtherVfxCount};
    goods.soliderData = GetInternalPaySoliderList(type, userDataService, clock);
    return goods;
}

SoldierData GetXianGouSoldier(const IUserDataService& userDataService, const Clock& clock)
{
    const auto& heros = SoldierTypeGenerator::heros;
    const std::int64_t now = clock.LocalTicks();
    // A start later than now, as after the clock was set back, is pulled to now and gives day 0.
    // Without this the negative difference would become a huge index.
    const std::int64_t start = std::clamp<std::int64_t>(userDataService.GetXianGouStartDay(), 0, now);
    // Whole days only: 50 hours after the start this is 2, so the third hero is due if the list is
    // that long. The remainder below starts the list again at its end.
    const auto days = static_cast<std::size_t>((now - start) / kTicksPerDay);
    return {heros[days % heros.size()], kXianGouLevel, kCardSlot};
}

} // namespace fc::InternalPayData
