#pragma once

#include "platform/bridge/CorvaneMobileCalls.h"

namespace fc {

/// The phone, with the callback objects in place, so that no answer to a call is lost.
JavaHost& JavaWithCallbacks();

extern template class CorvaneMobileCalls<JavaWithCallbacks>;

/// The game's only contact with the maker's Android SDK.
class CorvaneMobileAndroid : public CorvaneMobileCalls<JavaWithCallbacks> {};

/// The bridge of this build.
class CorvaneMobile : public CorvaneMobileAndroid {};

} // namespace fc
