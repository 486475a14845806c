/*
 * Checks how a Lane admits work and in what order it runs it. One thread is held on a shared
 * future, so what waits behind it is known exactly while Submit is asked for verdicts. Letting the
 * future go drains the lane, and the tests then look at the shares given back and the order of the
 * jobs.
 */
#include "backend/http/Lane.h"

#include <gtest/gtest.h>

#include <future>

namespace fc {
namespace {

TEST(LaneTest, ACallerPastItsShareOrAFullQueueIsToldAtOnce)
{
    // The running job counts towards its address: "a" is at its share of 2 with one job running
    // and one waiting.
    Lane lane({.threads = 1, .queue = 2, .perAddress = 2, .perToken = 1});
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done = 0;
    const auto blocked = [released] { released.wait(); };
    const auto count = [&done] { ++done; };

    // One runs and blocks the lane; two wait.
    std::promise<void> start;
    EXPECT_EQ(lane.Submit(
                  "a", "", [&] { start.set_value(), blocked(); }, count),
              Lane::Verdict::Taken);
    // Without this wait the first job might still be queued, and the queue of 2 would fill one
    // Submit too early.
    start.get_future().wait();
    EXPECT_EQ(lane.Submit("a", "t", blocked, count), Lane::Verdict::Taken);
    EXPECT_EQ(lane.Submit("a", "", blocked, count), Lane::Verdict::OverShare);
    EXPECT_EQ(lane.Submit("b", "t", blocked, count), Lane::Verdict::OverShare);
    EXPECT_EQ(lane.Submit("b", "", blocked, count), Lane::Verdict::Taken);
    EXPECT_EQ(lane.Submit("c", "", blocked, count), Lane::Verdict::Busy);

    // Once the work is done, its share is back before its caller hears.
    release.set_value();
    // The finish callback raises `done`, so a share returned after that callback could make the
    // Submit below fail now and then.
    while (done < 3)
        std::this_thread::yield();
    EXPECT_EQ(lane.Submit(
                  "a", "t", [] {}, [] {}),
              Lane::Verdict::Taken);
}

TEST(LaneTest, WorkAheadHasRoomOfItsOwnAndIsTakenFirst)
{
    // A share of 0 does not refuse here: the submits below still get Taken or Busy.
    Lane lane({.threads = 1, .queue = 1, .perAddress = 0, .perToken = 0});
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> start;
    std::mutex guard;
    std::vector<std::string> order;
    const auto note = [&](const char* name) {
        return [&, name] {
            const std::scoped_lock lock(guard);
            order.emplace_back(name);
        };
    };
    EXPECT_EQ(lane.Submit(
                  "a", "", [&] { start.set_value(), released.wait(); }, [] {}),
              Lane::Verdict::Taken);
    start.get_future().wait();
    EXPECT_EQ(lane.Submit("b", "", note("crowd"), [] {}), Lane::Verdict::Taken);
    EXPECT_EQ(lane.Submit("c", "", note("crowd"), [] {}), Lane::Verdict::Busy);
    // The last argument marks work that goes ahead. It is taken although "crowd" already fills the
    // single queue place, and it runs first.
    EXPECT_EQ(lane.Submit(
                  "d", "", note("known"), [] {}, true),
              Lane::Verdict::Taken);
    release.set_value();
    // The lock is dropped at the end of each turn, so the worker can get in to append.
    for (;;) {
        const std::scoped_lock lock(guard);
        if (order.size() == 2)
            break;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"known", "crowd"}));
}

} // namespace
} // namespace fc
