#pragma once

#include "platform/online/OnlineTypes.h"

namespace fc {

struct UserData;

/// The part of the save that an online account keeps as its custom data.
namespace CloudCopy {

CustomData Write(const UserData& userData, const std::string& onlineUserName);

/// Takes the user's copy into the record if it is newer, or if the record belongs to another user name, and
/// says whether it did. A value that is missing or does not parse leaves its field alone.
bool ReadIfItWins(const OnlineUser& user, UserData& userData);

/// Whether the record has been written since the user's copy was.
bool IsBehind(const OnlineUser& user, const UserData& userData);

} // namespace CloudCopy
} // namespace fc
