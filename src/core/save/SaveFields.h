#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fc {

class IUserDataService;
struct UserData;

/// One key of the save and its member of the record, in the store's text form.
struct SaveField {
    std::string_view key;
    std::string (*get)(const UserData& data);
    /// False, with nothing changed, when the text is no such value. An empty text is the zero value.
    bool (*set)(UserData& data, std::string_view text);
    /// Brings a number back into the range that the game can reckon with.
    void (*confine)(UserData& data);
    /// A wheel kept in its own form, which only the wheel can read (see `SavePorts::readsAsWheel`).
    bool keptWheel = false;
};

/// The one table that drives both saving and loading.
std::span<const SaveField> SaveFields();
/// Throws `Error` for an unknown key.
const SaveField& GetSaveField(std::string_view key);

/// The live record by key, for scripts and debugging. Both throw `Error` for a bad key or value.
std::string GetSaveValue(IUserDataService& service, std::string_view key);
void SetSaveValue(IUserDataService& service, std::string_view key, std::string_view text);

} // namespace fc
