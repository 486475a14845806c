#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace fc {

/// Keys, addresses and identifiers: a flat JSON object of texts and numbers. Asking for an entry that
/// is missing or of another kind throws `Error`.
class Settings {
public:
    using Value = std::variant<std::string, double>;

    /// `overrideFile`, if it exists, replaces single entries of `shippedFile`. What is wrong in it is logged
    /// and ignored.
    Settings(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile);

    const std::string& GetString(std::string_view name) const;
    double GetNumber(std::string_view name) const;

private:
    using Entries = std::map<std::string, Value, std::less<>>;

    static Entries Read(const std::filesystem::path& file);
    void Override(const std::filesystem::path& file);
    template <class T>
    const T& Get(std::string_view name, const char* kind) const;

    Entries m_entries;
};

} // namespace fc
