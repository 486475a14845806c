/*
 * Checks that LookRotation turns kForward towards directions of different lengths, straight up and
 * down included, and gives kNoRotation for zero.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(MathTest, LookRotationFacesAnyDirectionAndStaysUpright)
{
    for (const Vec3 direction : {Vec3(0, 0, 2), Vec3(0, 0, -2), Vec3(-1e-4f, 0, -9), Vec3(3, 0, 0),
                                 Vec3(-1, 2, 3), Vec3(4, -5, -6), Vec3(0, 7, 0), Vec3(0, -7, 0)}) {
        const Quat rotation = LookRotation(direction);
        EXPECT_LT(glm::distance(rotation * kForward, glm::normalize(direction)), 1e-5f);
        // The turned x axis stays level, so there is no roll.
        EXPECT_NEAR((rotation * Vec3(1, 0, 0)).y, 0, 1e-5f);
        EXPECT_GE((rotation * kUp).y, -1e-5f);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
}

} // namespace
} // namespace fc
