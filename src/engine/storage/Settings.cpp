/*
 * Reads a flat JSON object into a map, then lays a second file's entries over it. The shipped
 * entries fix which names exist and of which kind; an override can change a value, but neither add
 * a name nor switch its kind. The getters look up that map and return texts by reference, valid as
 * long as the Settings object.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace fc {

// The shipped file is read outside the try, so a fault there ends construction.
Settings::Settings(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile)
    : m_entries(Read(shippedFile))
{
    try {
        if (std::filesystem::exists(overrideFile))
            Override(overrideFile);
    } catch (const std::exception& error) {
        Log::Error("{}; the shipped settings are used", error.what());
    }
}

template <class T>
const T& Settings::Get(std::string_view name, const char* kind) const
{
    const auto entry = m_entries.find(name);
    if (entry == m_entries.end() || !std::holds_alternative<T>(entry->second))
        throw Error("settings.json has no {} named \"{}\"", kind, name);
    return std::get<T>(entry->second);
}

const std::string& Settings::GetString(std::string_view name) const
{
    return Get<std::string>(name, "text");
}

double Settings::GetNumber(std::string_view name) const
{
    return Get<double>(name, "number");
}

Settings::Entries Settings::Read(const std::filesystem::path& file)
{
    // The parser's own message would quote the text around the fault, which may be a key.
    const auto root = nlohmann::json::parse(ReadFile(file), nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is no object
    // either, so this test covers both cases.
    if (!root.is_object())
        throw Error("{} is not a JSON object", file.string());

    Entries entries;
    for (const auto& [name, value] : root.items()) {
        if (value.is_string())
            entries[name] = value.get<std::string>();
        else if (value.is_number())
            entries[name] = value.get<double>();
        else
            throw Error("{}: \"{}\" is neither a text nor a number", file.string(), name);
    }
    return entries;
}

void Settings::Override(const std::filesystem::path& file)
{
    // Read finishes before the first entry is replaced, so a malformed override changes nothing at
    // all.
    for (auto& [name, value] : Read(file)) {
        const auto shipped = m_entries.find(name);
        // The index tells text from number: "5" in quotes cannot replace the number 5.
        if (shipped == m_entries.end() || shipped->second.index() != value.index())
            Log::Error("{}: \"{}\" is no setting of that kind, and is ignored", file.string(), name);
        else
            shipped->second = std::move(value);
    }
}

} // namespace fc
