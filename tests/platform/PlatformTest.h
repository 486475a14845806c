/*
 * Sets up a whole engine with save, level and purchase services, on the desktop host or on a fake
 * Java host, and drives it frame by frame in simulated time. Start builds everything over one data
 * folder that outlives the engine, so a second Start acts as a restart after a kill. Commands go
 * in through MessageHub, Receive or Tap, and results come out through the save, the recorded Java
 * calls and the collected log. Nothing moves between calls to RunFrames, so a test can stop the
 * game at a chosen frame.
 */
#pragma once

#include "battle/level/LevelService.h"
#include "core/messages/RewardMessages.h"
#include "core/save/UserDataService.h"
#include "core/widgets/SharedWidgets.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/device/Device.h"
#include "platform/sdk/SdkMobile.h"
#include "platform/service/ThirdPartSDKServiceInternal.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cmath>

namespace fc {

/// An Android phone that only writes down what it is asked, as "class.method(arguments)".
class RecordingHost : public JavaHost {
public:
    JavaValue Activity() override { return JavaObject{"activity"}; }
    bool IsAndroid() const override { return true; }
    bool IsInternetReachable() const override { return online; }

    /// Without the lines for the Android log, which go to ours.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

    bool online = true;
    /// By method or field name.
    std::map<std::string, JavaValue> answers{{"hasRewardedVideo", true},
                                             {"getInstance", JavaObject{"games"}}};
    JavaCall lastCall{};

private:
    // Strings are put in quotes, objects shrink to their class name and ints are written in
    // digits, which gives texts such as channelPayOrder(7, 'g'). A value of another kind shows as
    // a question mark.
    static std::string Spell(const JavaValue& value)
    {
        if (const auto* text = value.If<std::string>())
            return "'" + *text + "'";
        if (const auto* object = value.If<JavaObject>())
            return object->className;
        return value.If<int>() ? std::to_string(value.As<int>()) : "?";
    }

    // Constructor calls are answered but not recorded. The lookup at the end uses operator[], so a
    // member with no entry in answers returns a default JavaValue instead of failing.
    JavaValue Invoke(const JavaCall& call) override
    {
        if (call.target.className == "android.util.Log") {
            // Argument 0 is the tag and 1 the message. Sending it through Log puts it in the
            // fixture's log, where tests can search it.
            Log::Debug("{}", Spell(call.arguments.at(1)));
        } else if (call.kind != JavaCall::Kind::New) {
            std::vector<std::string> arguments;
            std::ranges::transform(call.arguments, std::back_inserter(arguments), Spell);
            m_calls.push_back(fmt::format("{}{}{}({})", call.target.className,
                                          call.kind == JavaCall::Kind::Instance ? "->" : ".", call.member,
                                          fmt::join(arguments, ", ")));
            lastCall = call;
        }
        return answers[call.member];
    }

    std::vector<std::string> m_calls;
};

/// The platform service and a save, with a fly-in that takes a second to pay.
class PlatformTest : public testing::Test {
protected:
    /// 2025-03-10, 04:00 UTC.
    static constexpr std::int64_t kStartTime = 1'741'579'200;
    static constexpr double kFrame = 1.0 / 30;

    enum class Host { Desktop, Recording };

    /// Whatever ran before is killed, without a last write.
    void Start(Host kind)
    {
        // emplace destroys the old engine before it builds the new one. The data folder stays, so
        // whatever reached the disk is what the new engine starts from.
        engine.emplace(EngineOptions{.dataDir = dataDir.Path(), .deviceLanguage = Language::English});
        // Each start gets the same calendar time, so a restart does not move the date on.
        engine->clock.SetCalendar(kStartTime);
        engine->localization.AddTable("WarLocalization");
        RegisterSharedWidgets(engine->views);
        auto recorder = std::make_unique<RecordingHost>();
        // The raw pointer has to be taken before the move below. On the desktop the recorder is
        // dropped when Start returns, and phone is null.
        phone = kind == Host::Recording ? recorder.get() : nullptr;
        if (phone)
            Device::Install(*engine, std::move(recorder));
        else
            Device::Install(*engine, std::make_unique<DesktopHost>(*engine));

        ServiceContainer& services = engine->services;
        save = &services.Register<IUserDataService>(std::make_unique<UserDataService>(*engine));
        services.Register<ILevelService>(std::make_unique<LevelService>(*engine));
        service =
            &services.Register<IThirdPartSDKService>(std::make_unique<ThirdPartSDKServiceInternal>(*engine));
        // Answers inside the call itself, with the same account each time, and notes who asked in
        // logins.
        service->ports.authenticate = [this](const auto& platformKey, const auto& userID,
                                             const auto& onLogin) {
            logins.push_back(platformKey + " " + userID);
            onLogin({.success = true, .id = "7", .userName = "user7", .password = "hunter2"});
        };
        // Owe runs as soon as the message comes, while Pay follows a second later. A kill between
        // the two leaves goods that are owed but not paid, which is the gap the crash tests aim
        // at.
        engine->executor.Subscribe<ResAddMessage>([this](const ResAddMessage& grant) {
            const Goods goods{grant.coin, grant.gem, 0, 0, 0, grant.soliderData.value_or(SoldierDatas())};
            engine->executor.After(1, [ticket = save->Owe(goods)] { ticket.Pay(); });
        });
        save->ports.countryCode = Sdk::SdkMobile::GetCountryCode;
        // Comes after the ports are set, so that Init finds them in place.
        save->Init(service->GetDataVersionType());
    }

    // Waiting for the files in each frame makes disk contents depend on the frame count and not on
    // the speed of the machine. A count of zero or less runs nothing.
    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            save->Update(kFrame);
            engine->Step(kFrame);
            engine->files.WaitForAll();
        }
    }

    // Rounds to whole frames at 30 a second: 0.5 gives 15 and 2.5 gives 75.
    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// The launcher's recovery, and time for what it grants to land.
    void Recover()
    {
        RunFor(1);
        MessageHub::Publish(InternalPayRecoverMessage{});
        // A grant pays one second after its message, so two seconds leave room for it.
        RunFor(2);
    }

    void Receive(const std::string& method, const std::string& payload = {})
    {
        Device::Java().SendMessage({"CorvaneMobile", method, payload});
        RunFrames();
    }

    /// Through the hit test, once the sheet has come in.
    void Tap(const std::string& name)
    {
        // The position is read after this wait because a sheet that is still moving would be
        // missed.
        RunFor(0.5);
        const Vec2 point = engine->canvas.Find(name).WorldPosition();
        engine->input.QueueDown(0, point);
        // A frame between press and release lets the engine see them as two separate events.
        RunFrames();
        engine->input.QueueUp(0, point);
        RunFrames();
    }

    bool IsShowing(std::string_view name) { return engine->canvas.FindNode(name) != nullptr; }
    UserData& Record() { return save->GetUserData(); }
    int Coins() { return Record().coin.Get(); }

    // Collects across restarts until a test clears it. It is declared before the listener that
    // writes to it, so it is destroyed after it.
    std::string log;
    std::vector<std::string> logins;
    // A line at level Unhandled fails the running test, and warnings get a prefix that tests can
    // search for.
    Subscription logListener = Log::Listen([this](Log::Level level, std::string_view text) {
        EXPECT_NE(level, Log::Level::Unhandled) << text;
        log.append(level == Log::Level::Warn ? "warning: " : "").append(text).append("\n");
    });
    // Declared before the engine, so the folder still exists while the engine shuts down.
    TempDir dataDir;
    std::optional<Engine> engine;
    // This pointer and the two below own nothing. Each Start sets them anew, and after
    // engine.reset() they must not be used until the next Start.
    RecordingHost* phone = nullptr;
    UserDataService* save = nullptr;
    ThirdPartSDKServiceInternal* service = nullptr;
};

} // namespace fc
