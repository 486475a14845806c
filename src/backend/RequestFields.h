#pragma once

#include "backend/players/Profiles.h"

#include <nlohmann/json_fwd.hpp>

namespace fc {

/// The members of a JSON object that came from outside. One that is missing, of another kind or out of bounds
/// is a `Refusal` that names it.
class RequestFields {
public:
    explicit RequestFields(const nlohmann::json& object);

    /// Never empty.
    std::string Text(const char* name, std::size_t mostBytes) const;
    std::int64_t Number(const char* name, std::int64_t least, std::int64_t most) const;
    /// False when it is missing.
    bool Flag(const char* name) const;
    Profiles::Values Texts(const char* name) const;
    std::vector<RequestFields> Objects(const char* name, std::size_t most) const;

private:
    const nlohmann::json& Member(const char* name) const;

    const nlohmann::json* m_object;
};

} // namespace fc
