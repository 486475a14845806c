#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace fc {

/// An object on the Java side. What `handle` means is up to the host.
struct JavaObject {
    std::string className;
    std::intptr_t handle = 0;
};

namespace Sdk::Phone {

/// Our side of the Java interface through which the channel SDK answers.
struct AndroidCallback {
    static constexpr const char* kInterface = "com.qmt.portalkit.callback.IAndroidCallback";

    void onResult(int code, const std::string& msg) const
    {
        if (localCallback)
            localCallback(code, msg);
    }

    std::function<void(int, const std::string&)> localCallback;
};

/// Our side of the Java interface that is handed one value.
struct ValueCallback {
    static constexpr const char* kInterface = "android.webkit.ValueCallback";

    void onReceiveValue(const std::any& value) const
    {
        if (localCallback)
            localCallback(value);
    }

    std::function<void(const std::any&)> localCallback;
};

} // namespace Sdk::Phone

/// An argument or a result of a Java call; null to begin with.
struct JavaValue
    : std::variant<std::monostate, bool, int, std::int64_t, double, std::string, std::vector<std::string>,
                   JavaObject, Sdk::Phone::AndroidCallback, Sdk::Phone::ValueCallback> {
    using variant::variant;

    template <class T>
    const T* If() const
    {
        return std::get_if<T>(static_cast<const variant*>(this));
    }

    /// A value of any other type, null too, reads as false, zero or empty.
    template <class T>
    T As() const
    {
        return If<T>() ? *If<T>() : T{};
    }
};

using JavaArguments = std::vector<JavaValue>;

} // namespace fc
