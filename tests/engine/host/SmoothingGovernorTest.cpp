/*
 * Feeds frame times to a SmoothingGovernor, with smoothed frames costing 2.2 times the plain ones,
 * and counts how often its answer changes.
 */
#include "engine/host/SmoothingGovernor.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(SmoothingGovernorTest, YieldsToALargeFightAndToScarceMemoryButNotToAHitch)
{
    SmoothingGovernor governor;
    bool smooth = true;
    const auto changesOver = [&](int frames, double plainSeconds) {
        int changes = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const bool next = governor.Update(smooth ? plainSeconds * 2.2 : plainSeconds, 200);
            changes += std::exchange(smooth, next) != next;
        }
        return changes;
    };

    EXPECT_EQ(changesOver(2, 0.2), 0);
    EXPECT_EQ(changesOver(300, 0.012), 0);
    // Smoothed frames now take 35.2 ms instead of 26.4. A single change shows that the governor
    // does not flip back.
    EXPECT_EQ(changesOver(300, 0.016), 1);
    EXPECT_FALSE(smooth);
    EXPECT_EQ(changesOver(300, 0.008), 1);
    EXPECT_FALSE(governor.Update(0.008, 240));
}

} // namespace
} // namespace fc
