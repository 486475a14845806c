#include "platform/device/JavaHost.h"

namespace fc {

JavaValue JavaHost::CallStatic(std::string className, std::string method, JavaArguments arguments)
{
    return Invoke({JavaCall::Kind::Static, {std::move(className)}, std::move(method), std::move(arguments)});
}

JavaValue JavaHost::Call(JavaObject object, std::string method, JavaArguments arguments)
{
    return Invoke({JavaCall::Kind::Instance, std::move(object), std::move(method), std::move(arguments)});
}

JavaValue JavaHost::GetStatic(std::string className, std::string field)
{
    return Invoke({JavaCall::Kind::StaticField, {std::move(className)}, std::move(field)});
}

JavaObject JavaHost::New(std::string className, JavaArguments arguments)
{
    const JavaValue made = Invoke({JavaCall::Kind::New, {className}, {}, std::move(arguments)});
    return {std::move(className), made.As<JavaObject>().handle};
}

JavaHost& NoJava()
{
    static JavaHost nothing;
    return nothing;
}

} // namespace fc
