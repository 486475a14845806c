/*
 * Checks the bridge to the back end from both sides with one table, which pairs each call with the
 * Java method it must reach and the event that must carry its answer. The first test makes the
 * calls on the recording host and compares the recorded text. The second makes them on the
 * desktop, listens to all the events in the table and expects just the matching one to fire. A new
 * bridge call needs only a new row, since both tests loop over the table.
 */
#include "PlatformTest.h"
#include "platform/bridge/CorvaneMobileServices.h"
#include "platform/bridge/CorvaneMobileServicesManger.h"

namespace fc {
namespace {

using Api = CorvaneMobileServices;
using Manager = CorvaneMobileServicesManger;
using testing::ElementsAre;

const struct {
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*make)();
    // Written as RecordingHost spells a call, without the class name. The Java name can differ
    // from the C++ one: _PayValidate becomes googleValidate and _FeedBackSubmit becomes feedback.
    // The second test also uses this text as the name of the row.
    const char* javaCall;
    // Points to a member and not to an event object, so the table can be built without a Manager.
    // The event is looked up on the instance when the test runs.
    Manager::TextEvent Manager::*reply;
} kCalls[] = {
    {[] { Api::_channelPayOrder(7, "g"); }, "channelPayOrder(7, 'g')",
     &Manager::ChannelpayOrderResponsesEvent},
    {[] { Api::_channelPayGetAppVersion(3); }, "channelPayGetAppVersion(3)",
     &Manager::ChannelpayGetAppVersionResponsesEvent},
    {[] { Api::_configSync("11", 10); }, "configSync('11', 10)", &Manager::ConfigSyncResponsesEvent},
    {[] { Api::_dedeemConsume("c"); }, "dedeemConsume('c')", &Manager::DedeemConsumeResponsesEvent},
    {[] { Api::_userLogin("a", 1, "b", "c"); }, "userLogin('a', 1, 'b', 'c')",
     &Manager::UserLoginResponsesEvent},
    {[] { Api::_userSync("a", 2); }, "userSync('a', 2)", &Manager::UserSyncResponsesEvent},
    {Api::_userHeartbeat, "userHeartbeat()", &Manager::UserHeartbeatResponsesEvent},
    {Api::_userResumepurchase, "userResumepurchase()", &Manager::UserResumepurchaseResponsesEvent},
    {[] { Api::_userConsume("g", "o"); }, "userConsume('g', 'o')", &Manager::UserConsumeResponsesEvent},
    {[] { Api::_userQueryOrder("g", "o"); }, "userQueryOrder('g', 'o')",
     &Manager::UserQueryOrderResponsesEvent},
    {[] { Api::_userUploadScore(5, "i", "r"); }, "userUploadScore(5, 'i', 'r')",
     &Manager::UserUploadScoreResponsesEvent},
    {[] { Api::_userGetUserRank("r"); }, "userGetUserRank('r')", &Manager::UserGetUserRankResponsesEvent},
    {[] { Api::_getActivitiesWithChannel("0", "CN"); }, "getActivitiesWithChannel('0', 'CN')",
     &Manager::GetActivitiesWithChannelkEvent},
    {[] { Api::_getGameAnoncementsWithChannel("0", "v", "CN"); },
     "gameAnoncementsWithChannel('0', 'v', 'CN')", &Manager::GameAnoncementsWithChannelEvent},
    {[] { Api::_redeemConsume("c", "3"); }, "redeemConsume('c', '3')", &Manager::RedeemConsumeEvent},
    {[] { Api::_redeemUserConsume("c", "3", "u"); }, "redeemUserConsume('c', '3', 'u')",
     &Manager::RedeemUserConsumeEvent},
    {[] { Api::_FeedBackSubmit("m", "c", "d"); }, "feedback('m', 'c', 'd')", &Manager::MfeedBackSubmitEvent},
    {[] { Api::_PayValidate("t", "o", "s", "p", 1, "a"); }, "googleValidate('t', 'o', 's', 'p', 1, 'a')",
     &Manager::PayValidateEvent},
    {[] {
         // The map travels as a single string argument that holds a JSON object.
         Api::_GameInfoUpload({{"k", "v"}});
     },
     R"(gameInfoUpload('{"k":"v"}'))", &Manager::GamekeyinfoUploadEvent},
};

using ServicesBridgeTest = PlatformTest;

TEST_F(ServicesBridgeTest, EachCallReachesThePhoneAndNoneOfTheEditors)
{
    Start(Host::Recording);
    // Drops what starting up has recorded, so that the first row is compared with its own call
    // alone.
    phone->TakeCalls();
    for (const auto& call : kCalls) {
        call.make();
        // The editor's version of a call must not touch the phone. If it did, the list below would
        // hold two entries and ElementsAre would fail.
        CorvaneMobileServicesEditor::_userHeartbeat();
        EXPECT_THAT(phone->TakeCalls(),
                    ElementsAre(std::string("com.brenmar.api.ApiManager.") + call.javaCall));
    }
}

TEST_F(ServicesBridgeTest, TheDesktopAnswersEachCallWithItsOwnReply)
{
    Start(Host::Desktop);
    std::vector<std::string> answered;
    for (const auto& call : kCalls) {
        // All the events are connected before the first call is made, so an answer sent to the
        // wrong event shows up under that row's name instead of going unseen.
        engine->executor.Keep(((*Manager::Instance).*call.reply).Connect([&](const std::string&) {
            answered.emplace_back(call.javaCall);
        }));
    }

    for (const auto& call : kCalls) {
        call.make();
        // The answer has to arrive within two frames.
        RunFrames(2);
        // Emptying the list for each row keeps a late or repeated answer from passing as correct:
        // it would appear as an extra entry in the next row.
        EXPECT_THAT(std::exchange(answered, {}), ElementsAre(call.javaCall));
    }
}

} // namespace
} // namespace fc
