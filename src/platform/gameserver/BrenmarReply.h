#pragma once

#include "engine/net/HttpMessages.h"
#include "platform/device/JsonCodec.h"

/// Reads what the maker's game server answers.
namespace fc::Sdk::BrenmarReply {

using JsonCodec::Value;

/// Why a request failed, which is also logged; empty when it succeeded.
std::string CheckError(const HttpResponse& response);

/// These throw an `Error` when `object` has no such member.
const Value& Member(const Value& object, const std::string& key);

/// A text as it is, null as an empty text, and anything else as JSON.
std::string MemberText(const Value& object, const std::string& key);

/// A whole number, or a text that spells one; nothing for anything else, or for a missing member.
std::optional<int> MemberInteger(const Value& object, const std::string& key);

} // namespace fc::Sdk::BrenmarReply
