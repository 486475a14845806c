#include "core/services/BarracksCapacity.h"

#include "support/FakePlatform.h"
#include "support/SaveTest.h"

namespace fc {
namespace {

/// A catalogue whose barracks row adds `step` places.
class CataloguePlatform : public FakePlatform {
public:
    explicit CataloguePlatform(int step) : m_step(step) {}

    InternalPayValue GetInternalPayValue(InternalPayType type) const override
    {
        InternalPayValue value{.type = type};
        if (type == InternalPayType::barracksUnlockCofig) {
            value.gold = m_step;
            value.gem = 100;
        }
        return value;
    }

private:
    int m_step;
};

using BarracksCapacityTest = SaveTest;

TEST_F(BarracksCapacityTest, EachUnlockAddsTheCataloguesStepAndIsOnTheDiskBeforeItIsShown)
{
    for (const int step : {50, 7}) {
        const CataloguePlatform platform(step);
        const int before = save->GetBarracksUpperLimit();
        EnlargeBarracks(*save, platform);
        EXPECT_EQ(save->GetBarracksUpperLimit(), before + step);

        // No countdown runs: only a write promised for this frame reaches the disk.
        engine.stepEnding.Emit();
        EXPECT_EQ(OnDisk("barracksUpperLimit"), std::to_string(before + step)) << "step " << step;
    }
}

} // namespace
} // namespace fc
