/*
 * Sends lines to the Android log and shows short toasts through the Java host. One switch kept in
 * the device's state silences the log but not the toasts.
 */
#include "platform/phone/Debug.h"

#include "platform/bridge/JavaClasses.h"
#include "platform/device/Device.h"

namespace fc::Sdk::Phone {
namespace {

constexpr int kShortToast = 0;

struct State {
    bool isEnableLog = true;
};

} // namespace

// Gives a reference, so callers turn the log on or off by assigning to it.
bool& Debug::isEnableLog()
{
    return Device::Static<State>().isEnableLog;
}

void Debug::showTaost(const std::string& text)
{
    JavaHost& java = Device::Java();
    const JavaValue toast =
        java.CallStatic("android.widget.Toast", "makeText", {java.Activity(), text, kShortToast});
    java.Call(toast.As<JavaObject>(), "show");
}

void Debug::Write(const char* level, const std::string& tag, const std::string& message)
{
    if (isEnableLog())
        Device::Java().CallStatic(JavaClasses::kAndroidLog, level, {tag, message});
}

} // namespace fc::Sdk::Phone
