/*
 * Keeps a sorted map of texts in one file and tries to bring them back when that file is damaged.
 * Construction reads the file through Read; if it is damaged, or gone while its copy remains,
 * Recover sets the damaged bytes aside and takes the copy, or else the partial reading with more
 * entries. Both forms of Save get the new content from Image, which refuses to go on while damaged
 * bytes are still to be set aside. m_lastWhole links reading and writing: it holds the raw bytes
 * last known to be whole, which a write passes on as the copy's next content.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/storage/AtomicFile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace fc {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::string, std::less<>>;

constexpr std::uint32_t kMoreBit = 0x80;
constexpr std::uint32_t kGroupMask = 0x7F;
constexpr int kGroupBits = 7;

// Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
void AppendCount(std::string& image, std::size_t count)
{
    for (int shift = 0; shift < 32; shift += 8)
        image += static_cast<char>(count >> shift);
}

void AppendString(std::string& image, std::string_view text)
{
    // Seven bits go into each byte, lowest group first, and the top bit says that more follow. A
    // length of 300 becomes AC 02; an empty text is the single byte 00.
    std::size_t length = text.size();
    for (; length > kGroupMask; length >>= kGroupBits)
        image += static_cast<char>(length | kMoreBit);
    image += static_cast<char>(length);
    image += text;
}

/// Reads the plain image, and throws rather than pass its end.
class ImageReader {
public:
    // Holds a view only, and ReadString returns views into the same bytes, so the image must
    // outlive the reader and whatever is not copied out.
    explicit ImageReader(std::string_view image) : m_rest(image) {}

    bool AtEnd() const { return m_rest.empty(); }

    std::uint32_t ReadCount()
    {
        std::uint32_t count = 0;
        for (int shift = 0; shift < 32; shift += 8)
            count |= ReadByte() << shift;
        return count;
    }

    // Undoes AppendString: AC 02 gives 0x2C + (2 << 7) = 300. Five groups cover 32 bits, so a
    // fifth byte that still asks for more is a fault.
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
    // Without the cast through unsigned char, a byte such as AC could be sign-extended where char
    // is signed, and set all the higher bits.
    std::uint32_t ReadByte() { return static_cast<unsigned char>(Take(1).front()); }

    std::string_view Take(std::size_t size)
    {
        // Checked before the view moves, so a garbled length, however large, throws instead of
        // reaching past the image.
        if (size > m_rest.size())
            throw Error("it ends before its last entry");
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }

    std::string_view m_rest;
};

/// The plain image of the entries, with the digest among them in its place by key when there is one.
std::string PlainImage(const Entries& entries, std::optional<std::string_view> check)
{
    std::string image;
    AppendCount(image, entries.size() + (check ? 1 : 0));
    const auto append = [&](std::string_view key, std::string_view value) {
        AppendString(image, key);
        AppendString(image, value);
    };
    for (const auto& [key, value] : entries) {
        // Puts the digest before the first key that sorts after it: with the keys "a" and "d" the
        // order is a, check, d. The exchange empties `check`, so it is written once; if no key
        // sorts after it, it follows the loop.
        if (check && key > Preferences::kCheckKey)
            append(Preferences::kCheckKey, *std::exchange(check, std::nullopt));
        append(key, value);
    }
    if (check)
        append(Preferences::kCheckKey, *check);
    return image;
}

/// SHA-256 of the entries' plain image, in hexadecimal: the same whatever order a file holds them in.
std::string Digest(const Entries& entries)
{
    // The map is sorted, so equal entries give equal bytes here. The digest itself is left out,
    // since it cannot cover its own value.
    const std::string image = PlainImage(entries, std::nullopt);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!EVP_Digest(image.data(), image.size(), digest.data(), &size, EVP_sha256(), nullptr))
        throw Error("SHA-256 is not available");
    std::string text;
    // Two digits for each byte, with a leading zero where needed: 32 bytes make 64 characters.
    for (unsigned int at = 0; at < size; ++at)
        text += fmt::format("{:02x}", digest[at]);
    return text;
}

} // namespace

// What one file gave. `bytes` is the content as it lies on disk, still enciphered if the store is,
// so that it can be set aside or copied unchanged. A missing file has no fault, yet is not whole
// either.
struct Preferences::Reading {
    bool exists = false;
    std::string bytes;
    Entries entries; ///< those read before the fault, but for values that do not read
    std::string fault;

    bool Whole() const { return exists && fault.empty(); }
};

Preferences::Preferences(const fs::path& dataDir, std::string_view name, std::optional<AesCipher> cipher,
                         ValueCheck reads)
    : m_file(dataDir / name / "prefs.dat"), m_copy(dataDir / name / "prefs.last"),
      m_cipher(std::move(cipher)), m_reads(std::move(reads))
{
    Reading file = Read(m_file);
    std::error_code unknown;
    // A first start, with neither file nor copy, is no damage and leaves the store empty. A
    // missing file beside an existing copy goes to Recover instead.
    if (file.Whole() || (!file.exists && !fs::exists(m_copy, unknown))) {
        m_entries = std::move(file.entries);
        if (file.exists)
            *m_lastWhole = std::move(file.bytes);
        return;
    }
    Recover(std::move(file));
}

void Preferences::Recover(Reading file)
{
    // Bytes that cannot be written elsewhere now stay in memory, where Image tries again before
    // anything may replace the file.
    const auto setAside = [this](const fs::path& path, const Reading& damaged) {
        Log::Warn("Load failed,{}: {}", path.string(), damaged.fault);
        if (!SetAside(damaged.bytes))
            m_notSetAside.push_back(damaged.bytes);
    };
    if (file.exists)
        setAside(m_file, file);

    Reading copy = Read(m_copy);
    if (copy.Whole()) {
        // Without a file, its copy alone: a start before set the file aside, and nothing landed since.
        if (file.exists) {
            Log::Warn("The last good copy {} is read in its place", m_copy.string());
            m_recovery = Recovery::FromCopy;
        }
        m_entries = std::move(copy.entries);
        *m_lastWhole = std::move(copy.bytes);
        return;
    }
    if (copy.exists)
        setAside(m_copy, copy);

    // No whole content is left, so the next write removes the damaged copy, which is set aside.
    Reading& further = copy.entries.size() > file.entries.size() ? copy : file;
    // On equal counts the file wins over the copy. m_lastWhole stays empty on this path, as
    // neither content was whole.
    m_entries = std::move(further.entries);
    m_recovery = m_entries.empty() ? Recovery::Lost : Recovery::Partial;
    if (!m_entries.empty())
        Log::Warn("What was read of {} is kept: {} entries", (&further == &copy ? m_copy : m_file).string(),
                  m_entries.size());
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
    // Erasing by string_view needs C++23, hence the temporary string.
    m_entries.erase(std::string(key));
}

void Preferences::Save()
{
    if (std::optional<std::string> image = Image()) {
        // m_lastWhole moves on only after the write has returned. If it throws, the next attempt
        // still passes the earlier content for the copy.
        WriteFileAtomically(m_file, *image, {m_copy, *m_lastWhole});
        *m_lastWhole = std::move(image);
    }
}

void Preferences::Save(FileWriter& writer, FileWriter::Done done)
{
    // Throws before `writer` is involved if the store cannot be written or deleted. An emptied
    // store has nothing to write, so `done` runs at once, inside this call.
    std::optional<std::string> image = Image();
    if (!image) {
        done({});
        return;
    }
    // The callback owns a share of m_lastWhole and its own copy of the image, and does not touch
    // `this`, so the store may be gone by the time it runs. m_lastWhole is read here but updated
    // only on landing, so a second write begun before `done` would pass outdated content for the
    // copy.
    writer.Write(m_file, *image, {m_copy, *m_lastWhole},
                 [lastWhole = m_lastWhole, image = *image,
                  done = std::move(done)](const FileWriter::Outcome& outcome) {
                     if (outcome.Landed())
                         *lastWhole = image;
                     done(outcome);
                 });
}

std::optional<std::string> Preferences::Image()
{
    // The predicate does the work: each pending content is tried again, and leaves the list once
    // it is kept. This comes before any deletion or write, because the file may be the only other
    // place that holds those bytes.
    std::erase_if(m_notSetAside, [this](const std::string& bytes) { return SetAside(bytes); });
    if (!m_notSetAside.empty())
        throw Error("Cannot write {}: the unreadable file there cannot be set aside", m_file.string());

    if (m_entries.empty()) {
        std::error_code failure;
        fs::remove(m_file, failure);
        // Removing a file that does not exist is no error here, so an empty store can be saved
        // repeatedly.
        if (failure)
            throw Error("Cannot delete {}: {}", m_file.string(), failure.message());
        fs::remove(m_copy, failure);
        m_lastWhole->reset();
        return std::nullopt;
    }

    // The digest is taken over the plain entries and enciphered along with them, so Read has to
    // decipher before it can compare.
    std::string image = PlainImage(m_entries, Digest(m_entries));
    return m_cipher ? m_cipher->Encrypt(image) : image;
}

// Does not throw for a file that fails to read or parse: the reason goes into `fault`, and the
// entries completed before it stay in the result for Recover to weigh.
Preferences::Reading Preferences::Read(const fs::path& file) const
{
    Reading reading;
    std::error_code unknown;
    reading.exists = fs::exists(file, unknown);
    if (!reading.exists)
        return reading;

    try {
        reading.bytes = ReadFile(file);
        // Without a cipher the bytes are the image, and count as whole.
        AesCipher::Result image{reading.bytes, true};
        if (m_cipher)
            image = m_cipher->Decrypt(reading.bytes);

        ImageReader reader(image.bytes);
        for (std::uint32_t left = reader.ReadCount(); left > 0; --left) {
            const std::string_view key = reader.ReadString();
            // A garbled block may spare the lengths, and would otherwise pass for a key that is merely
            // missing.
            if (std::ranges::any_of(key, [](char letter) { return letter < ' ' || letter > '~'; }))
                throw Error("a key is garbled");
            // An entry is added only once its value has been read too, so a cut in the middle of a
            // value drops that key. If a key comes twice, the later value stays.
            reading.entries.insert_or_assign(std::string(key), std::string(reader.ReadString()));
        }
        // Tested last, so that a badly ended image still yields its readable entries. Bytes left
        // over mean that the count was too small.
        if (!image.whole || !reader.AtEnd())
            throw Error("it does not end with its last entry");
    } catch (const std::exception& error) {
        reading.fault = error.what();
    }

    // The digest leaves the entries even after a fault, so callers never see it, but it is
    // compared only when all else was read. This must precede the value check below, which may
    // erase entries and so change the digest.
    if (const auto check = reading.entries.find(kCheckKey); check != reading.entries.end()) {
        const std::string expected = std::move(check->second);
        reading.entries.erase(check);
        if (reading.fault.empty() && expected != Digest(reading.entries))
            reading.fault = "its check does not match its content";
    }
    // One bad value is enough to make the reading not whole, which sends the constructor to the
    // copy. The first fault found is the one reported.
    if (m_reads)
        std::erase_if(reading.entries, [&](const auto& entry) {
            if (m_reads(entry.first, entry.second))
                return false;
            if (reading.fault.empty())
                reading.fault = "bad value for " + entry.first;
            return true;
        });
    return reading;
}

bool Preferences::SetAside(const std::string& bytes) const
{
    const std::string stem = m_file.string() + ".bad";
    const auto nameOf = [&](int number) { return number == 1 ? stem : stem + "." + std::to_string(number); };

    // Those the last damaged starts kept; the same file found again, after a stop before its first write,
    // once.
    std::error_code failure;
    // Content that is already kept counts as set aside, and nothing is renumbered.
    for (int number = 1; number <= kSetAsideKept; ++number)
        if (FileHolds(nameOf(number), bytes))
            return true;
    // The newest is .bad, then .bad.2 and .bad.3; what was older goes, and so do the numbers above of an
    // older version, which kept them all.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_file.parent_path(), failure)) {
        const std::string name = entry.path().string();
        // The min keeps substr in range for names shorter than the stem. Endings that are not
        // numbers count as 0 and are left alone.
        const std::string_view number = std::string_view(name).substr(std::min(name.size(), stem.size() + 1));
        if (name.starts_with(stem + ".") && ParseNumber<int>(number).value_or(0) >= kSetAsideKept)
            fs::remove(entry.path(), failure);
    }
    // Goes from the highest number down, so each name is free before it is needed: .bad.2 becomes
    // .bad.3, then .bad becomes .bad.2. A gap in the row is no failure; any other error stops
    // here, before .bad could be overwritten.
    for (int number = kSetAsideKept - 1; number >= 1; --number) {
        fs::rename(nameOf(number), nameOf(number + 1), failure);
        if (failure && failure != std::errc::no_such_file_or_directory) {
            Log::Warn("The unreadable file cannot be kept yet: {}", failure.message());
            return false;
        }
    }
    try {
        WriteFileAtomically(stem, bytes);
    } catch (const Error& error) {
        Log::Warn("The unreadable file cannot be kept yet: {}", error.what());
        return false;
    }
    Log::Warn("The unreadable file is kept as {}", stem);
    return true;
}

} // namespace fc
