/*
 * Runs the tests, then checks for leaks before returning their result.
 */
#include "support/LeakCheck.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    fc::CheckLeaksNow();
    return result;
}
