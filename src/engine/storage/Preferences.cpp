#include "engine/storage/Preferences.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace fc {
namespace {

constexpr std::uint32_t kMoreBit = 0x80;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr int kGroupBits = 7;

void AppendCount(std::string& image, std::size_t count)
{
    for (int shift = 0; shift < 32; shift += 8)
        image += static_cast<char>(count >> shift);
}

void AppendString(std::string& image, std::string_view text)
{
    std::size_t length = text.size();
    for (; length > kGroupMask; length >>= kGroupBits)
        image += static_cast<char>(length | kMoreBit);
    image += static_cast<char>(length);
    image += text;
}

/// Reads the plain image, and throws rather than pass its end.
class ImageReader {
public:
    explicit ImageReader(std::string_view image) : m_rest(image) {}

    bool AtEnd() const { return m_rest.empty(); }

    std::uint32_t ReadCount()
    {
        std::uint32_t count = 0;
        for (int shift = 0; shift < 32; shift += 8)
            count |= ReadByte() << shift;
        return count;
    }

    std::string_view ReadString()
    {
        std::uint32_t length = 0;
        for (int shift = 0; shift < 32; shift += kGroupBits) {
            const std::uint32_t byte = ReadByte();
            length |= (byte & kGroupMask) << shift;
            if (!(byte & kMoreBit))
                return Take(length);
        }
        throw Error("a length has no end");
    }

private:
    std::uint32_t ReadByte() { return static_cast<unsigned char>(Take(1).front()); }

    std::string_view Take(std::size_t size)
    {
        if (size > m_rest.size())
            throw Error("it ends before its last entry");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    std::string_view m_rest;
};

} // namespace

Preferences::Preferences(const std::filesystem::path& dataDir, std::string_view name,
                         std::optional<AesCipher> cipher)
    : m_file(dataDir / name / "prefs.dat"), m_copy(dataDir / name / "prefs.last"), m_cipher(std::move(cipher))
{
    try {
        // Only a damaged file set aside and nothing written since leaves the copy alone.
        Load(std::filesystem::exists(m_file) || !std::filesystem::exists(m_copy) ? m_file : m_copy);
    } catch (const std::exception& error) {
        ReportDamage(error.what());
    }
}

std::optional<std::string> Preferences::Get(std::string_view key) const
{
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return std::nullopt;
    return entry->second;
}

void Preferences::Set(std::string_view key, std::string value)
{
    m_entries.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Remove(std::string_view key)
{
    m_entries.erase(std::string(key));
}

void Preferences::Save()
{
    if (const std::optional<std::string> image = Image())
        WriteFileAtomically(m_file, *image, m_copy);
}

void Preferences::Save(FileWriter& writer, FileWriter::Done done)
{
    if (const std::optional<std::string> image = Image())
        writer.Write(m_file, *image, m_copy, std::move(done));
    else
        done({});
}

std::optional<std::string> Preferences::Image()
{
    if (m_damagedFileInPlace && !SetFileAside())
        throw Error("Cannot write {}: the unreadable file there cannot be set aside", m_file.string());

    if (m_entries.empty()) {
        std::error_code failure;
        std::filesystem::remove(m_file, failure);
        if (failure)
            throw Error("Cannot delete {}: {}", m_file.string(), failure.message());
        std::filesystem::remove(m_copy, failure);
        return std::nullopt;
    }

    std::string image;
    AppendCount(image, m_entries.size());
    for (const auto& [key, value] : m_entries) {
        AppendString(image, key);
        AppendString(image, value);
    }
    return m_cipher ? m_cipher->Encrypt(image) : image;
}

bool Preferences::ReportDamage(std::string_view reason)
{
    Log::Warn("Load failed,{}: {}", m_file.string(), reason);
    if (m_recovery != Recovery::None) {
        // The copy itself is damaged.
        m_entries.clear();
        m_recovery = Recovery::Lost;
        return false;
    }
    SetFileAside();

    m_entries.clear();
    try {
        if (std::filesystem::exists(m_copy)) {
            Load(m_copy);
            Log::Warn("The last good copy {} is read in its place", m_copy.string());
            m_recovery = Recovery::FromCopy;
            return true;
        }
    } catch (const std::exception& error) {
        Log::Warn("Load failed,{}: {}", m_copy.string(), error.what());
    }
    m_entries.clear();
    m_recovery = Recovery::Lost;
    return false;
}

void Preferences::Load(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return;

    AesCipher::Result image{ReadFile(file), true};
    if (m_cipher)
        image = m_cipher->Decrypt(image.bytes);

    ImageReader reader(image.bytes);
    for (std::uint32_t left = reader.ReadCount(); left > 0; --left) {
        const std::string_view key = reader.ReadString();
        // A garbled block may spare the lengths, and would otherwise pass for a key that is merely missing.
        if (std::ranges::any_of(key, [](char letter) { return letter < ' ' || letter > '~'; }))
            throw Error("a key is garbled");
        Set(key, std::string(reader.ReadString()));
    }
    if (!image.whole || !reader.AtEnd())
        throw Error("it does not end with its last entry");
}

bool Preferences::SetFileAside()
{
    std::error_code failure;
    std::string kept = m_file.string() + ".bad";
    for (int number = 2; std::filesystem::exists(kept, failure); ++number)
        kept = m_file.string() + ".bad." + std::to_string(number);

    std::filesystem::rename(m_file, kept, failure);
    if (!failure)
        Log::Warn("The unreadable file is kept as {}", kept);
    m_damagedFileInPlace = failure && failure != std::errc::no_such_file_or_directory;
    return !m_damagedFileInPlace;
}

} // namespace fc
