/*
 * Plays through what the desktop host puts in the phone's place: a video that must run to its end,
 * a login form with a stored account, and a store sheet. Requests are published as messages, the
 * host's windows are worked with Tap, and time moves only through RunFor and RunFrames. Rewards
 * are collected in heard as short texts, which are taken out after each case so that a late or
 * doubled one would show up in the next.
 */
#include "PlatformTest.h"
#include "engine/base/EnumNames.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DesktopHostTest : public PlatformTest {
protected:
    void SetUp() override { Start(Host::Desktop); }

    // Notes the name whenever such a message arrives, whatever it contains. The handler keeps its
    // own copy of the name.
    template <class Message>
    void Hear(const std::string& name)
    {
        engine->executor.Subscribe<Message>([this, name](const Message&) { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(DesktopHostTest, AWholeVideoPaysAndOneClosedEarlyDoesNot)
{
    Hear<ADSpinMessage>("spin");
    Hear<ADLevelBoxSecMessage>("chest");
    Hear<AutoMergPaneAdMessage>("merge");
    Hear<BarracksUnlockMessage>("barracks");
    Hear<SigninMessage>("sign-in");
    // Three of the cases end in this one message, so its type is noted to tell them apart.
    engine->executor.Subscribe<DailyShopRewardMessage>(
        [&](const auto& offer) { heard.emplace_back(NameOf(offer.type)); });
    engine->executor.Subscribe<ResAddMessage>([&](const auto& grant) {
        heard.push_back(fmt::format("{} {} {} {}", grant.coin, grant.gem, grant.vfxCount, grant.hackCoin));
    });
    RunFrames();
    const int freeCoinVideos = save->GetADCoinCount();
    // The game's time stands still from here on, yet the videos must still run to their end.
    engine->clock.timeScale = 0;

    // Every request offers 80 coins and 4 gems; the free coins pay no gems and have twice the
    // effects.
    const std::vector<std::pair<ADType, std::string>> cases{{ADType::BattleWin, "80 4 20 true"},
                                                            {ADType::BattleLose, "80 4 20 true"},
                                                            {ADType::FreeCoin, "80 0 40 false"},
                                                            {ADType::Daily1, "Daily1"},
                                                            {ADType::Daily2, "Daily2"},
                                                            {ADType::Daily3, "Daily3"},
                                                            {ADType::ADSpin, "spin"},
                                                            {ADType::LevelBoxAD, "chest"},
                                                            {ADType::AutoMerge, "merge"},
                                                            {ADType::BarracksUnlock, "barracks"},
                                                            {ADType::SigninPane, "sign-in"}};
    for (const auto& [type, reward] : cases) {
        MessageHub::Publish(ShowRewardAD{{}, type, 80, 4});
        // Closed early, so this first video must pay nothing.
        Tap("adClose");
        MessageHub::Publish(ShowRewardAD{{}, type, 80, 4});
        RunFor(2.9);
        // Comes while a video is running and must be ignored; otherwise 9999 would appear among
        // the rewards. The video ends between 2.9 and 3.2 seconds.
        MessageHub::Publish(ShowRewardAD{{}, ADType::BattleWin, 9999, 9999});
        EXPECT_THAT(heard, IsEmpty());
        RunFor(0.3);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(reward));
        EXPECT_FALSE(IsShowing("adClose"));
    }
    // Only the free coin video that was watched counts, not the one that was closed.
    EXPECT_EQ(save->GetADCoinCount(), freeCoinVideos - 1);
}

TEST_F(DesktopHostTest, TheAccountIsMadeOnceAndBindsTheSave)
{
    MessageHub::Publish(LoginThird{{}, LoginThirdType::Google});
    Tap("loginCancel");
    EXPECT_THAT(logins, IsEmpty());

    // Reads the record at the moment the save is asked for, which shows that the account is not
    // bound until later.
    service->ports.loadNetData = [&] { heard.push_back(Record().userName); };
    MessageHub::Publish(LoginThird{{}, LoginThirdType::Google});
    Tap("loginName");
    engine->input.QueueText("Mab \"the Bold\"");
    Tap("loginConfirm");
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("local"));

    // A new start on the same folder, so what follows is read back from disk, quotes in the name
    // included.
    Start(Host::Desktop);
    EXPECT_TRUE(Record().bindAccount);
    EXPECT_EQ(Record().name.Get(), "Mab \"the Bold\"");
    EXPECT_EQ(Record().password.Get(), "hunter2");
    // Nothing is typed this time, so the form's own name is taken. The id stays the one made for
    // the first login.
    MessageHub::Publish(LoginThird{{}, LoginThirdType::Apple});
    Tap("loginConfirm");
    EXPECT_EQ(Record().name.Get(), "Commander");

    const std::string id = CredentialStore(dataDir.Path(), nullptr).Get(DesktopHost::kAccountCredential);
    EXPECT_GE(id.size(), 32u);
    EXPECT_THAT(logins, ElementsAre("Google " + id, "GameCenter " + id));
    EXPECT_THAT(log, testing::Not(testing::AnyOf(HasSubstr(id), HasSubstr("hunter2"))));
}

// The refusal is reported as an event without any window to confirm it.
TEST_F(DesktopHostTest, WhatTheStoreDoesNotSellFailsWithoutASheet)
{
    MessageHub::Publish(InternalPayMessage{{}, InternalPayType::gembuygold1});
    RunFrames();
    EXPECT_FALSE(IsShowing("storeBuy"));
    EXPECT_THAT(log, HasSubstr("Event.Buy.Fail"));
}

TEST(CountryTest, ComesFromTheLocale)
{
    // Encoding and modifier are cut off, and a script such as Hant is not taken for a country.
    for (const auto& [locale, country] : {std::pair{"de_AT.UTF-8@euro", "AT"},
                                          {"zh-Hant-TW", "TW"},
                                          {"zh-Hant", ""},
                                          {"C.UTF-8", ""},
                                          {"", ""}})
        EXPECT_EQ(CountryFromLocale(locale), country) << locale;
}

} // namespace
} // namespace fc
