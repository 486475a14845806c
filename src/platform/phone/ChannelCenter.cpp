/*
 * Forwards account, payment and exit calls to one Java object through a single helper. State
 * fetches that object when it starts, and the helper skips the call if there is none, so the
 * public methods need no test of their own.
 */
#include "platform/phone/ChannelCenter.h"

#include "platform/bridge/JavaClasses.h"
#include "platform/device/Device.h"
#include "platform/phone/PortalKit.h"

namespace fc::Sdk::Phone {
namespace {

struct State {
    void Start()
    {
        // Any text under this key will do, as only its presence is tested. Without it the value
        // stays empty and the Java class is not asked.
        if (!PortalKit::getInfoValue("dorvix_iCenter").empty())
            platform = Device::Java().GetStatic(JavaClasses::kChannelCenter, "instance");
    }

    JavaValue platform;
};

// Without a platform object the arguments are dropped, a wrapped callback with them, and an empty
// value comes back.
JavaValue Call(const char* method, JavaArguments arguments = {})
{
    const JavaObject* platform = Device::Static<State>().platform.If<JavaObject>();
    return platform ? Device::Java().Call(*platform, method, std::move(arguments)) : JavaValue();
}

} // namespace

void ChannelCenter::login(const std::string& extinfo, SdkCallback callback)
{
    Call("login", {extinfo, AndroidCallback{std::move(callback)}});
}

void ChannelCenter::logout(const std::string& extinfo, SdkCallback callback)
{
    Call("logout", {extinfo, AndroidCallback{std::move(callback)}});
}

void ChannelCenter::purchase(const std::string& orderId, const std::string& name, const std::string& des,
                             int price, const std::string& extStr, const std::string& notifyUrl,
                             SdkCallback callback)
{
    Call("purchase", {orderId, name, des, price, extStr, notifyUrl, AndroidCallback{std::move(callback)}});
}

bool ChannelCenter::hasExitGame()
{
    return Call("hasExitGame").As<bool>();
}

void ChannelCenter::exitGame()
{
    Call("exitGame");
}

void ChannelCenter::verifyIdCard(SdkCallback callback)
{
    Call("verifyIdCard", {AndroidCallback{std::move(callback)}});
}

} // namespace fc::Sdk::Phone
