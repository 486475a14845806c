#pragma once

#include "platform/device/JavaValue.h"

#include <utility>

namespace fc {

struct JavaCall {
    enum class Kind { Static, Instance, New, StaticField };

    Kind kind;
    /// Without a handle where the class itself is meant.
    JavaObject target;
    std::string member{};
    JavaArguments arguments{};
};

/// A result on its way back: the scene object that it is for, the method to call there, and the payload.
struct JavaMessage {
    std::string receiver;
    std::string method;
    std::string payload;
};

/// The phone, as the SDK bridges see it: calls go out by class and method name, and results come back as
/// messages. An error on the Java side reaches the caller as an exception.
///
/// This base is a phone with nothing on it, which answers every call with null.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    JavaValue CallStatic(std::string className, std::string method, JavaArguments arguments = {});
    JavaValue Call(JavaObject object, std::string method, JavaArguments arguments = {});
    JavaValue GetStatic(std::string className, std::string field);
    JavaObject New(std::string className, JavaArguments arguments = {});

    /// The app's current activity, or null.
    virtual JavaValue Activity() { return {}; }
    virtual bool IsAndroid() const { return false; }
    virtual bool IsInternetReachable() const { return true; }

    /// The goods of a store order are in the written save, so the store need not list it again.
    virtual void FinishOrder(const std::string& /*orderId*/) {}

    /// Messages arrive on the next frame, in the order in which they were sent.
    void SendMessage(JavaMessage message) { m_messages.push_back(std::move(message)); }
    std::vector<JavaMessage> TakeMessages() { return std::exchange(m_messages, {}); }

protected:
    virtual JavaValue Invoke(const JavaCall& /*call*/) { return {}; }

private:
    std::vector<JavaMessage> m_messages;
};

/// Gives the host that a set of calls goes to.
using JavaBinding = JavaHost& (*)();

/// The binding of the editor simulations, whose calls go nowhere.
JavaHost& NoJava();

} // namespace fc
