/*
 * Checks how preferences, secrets and settings outlast damaged files, full disks and a killed
 * process, using real files in a temporary folder. Stores are opened again and again on that
 * folder, so what one saved is read back from disk by the next. Around the current file stand
 * prefs.last, with the whole content before it, and .bad files, with damaged content set aside.
 * Faults come from a file size limit in a child process, from bytes written over the files, or
 * from a seam in the writing thread.
 */
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace fc {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

class StorageTest : public testing::Test {
protected:
    // A new store reads the folder afresh, so a value got from it has been through the file. The
    // openssl command below spells the same key and vector in hex: '0' is 30, 'f' is 66.
    Preferences Open() { return {dir.Path(), "User", AesCipher("0123456789abcdef", "fedcba9876543210")}; }

    void Store(const std::string& value)
    {
        Preferences store = Open();
        store.Set("key", value);
        store.Save();
    }

    /// Saves with the disk taking no more than `bytes` of any file.
    void StoreOnShortDisk(rlim_t bytes, const std::string& value)
    {
        // The hard limit drops too, and an unprivileged process cannot raise it again, so this
        // belongs in the child of EXPECT_EXIT. A write past the limit raises SIGXFSZ or, with that
        // signal ignored, fails with EFBIG.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        Store(value);
    }

    TempDir dir;
    const fs::path file = dir.Path() / "User/prefs.dat";
    LogCapture log;
};

TEST_F(StorageTest, OpensslDeciphersTheFileToThePlainImageAndItsCheck)
{
    // A length of 200 needs two bytes: C8 holds the low seven bits, 72, plus the mark that more
    // follows, and 1 adds 128.
    Store(std::string(200, 'x'));
    const fs::path image = dir.Path() / "image";
    const std::string command = "openssl enc -d -aes-128-cbc -K 30313233343536373839616263646566 "
                                "-iv 66656463626139383736353433323130 -in " +
                                file.string() + " -out " + image.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The check is the digest of the image of the other entries.
    const std::string entries = "\3key\xC8\1"s + std::string(200, 'x');
    // The digest covers a count of 1, in four bytes with the lowest first, and the entry. The file
    // itself counts 2, as the check is stored as an entry too, with 0x40 for the length of its 64
    // hex digits.
    dir.Write("entries", "\1\0\0\0"s + entries);
    const std::string digest = dir.Path() / "digest";
    ASSERT_EQ(std::system(
                  ("openssl dgst -sha256 -r " + (dir.Path() / "entries").string() + " > " + digest).c_str()),
              0);
    EXPECT_EQ(ReadFile(image), "\2\0\0\0\5check\x40"s + ReadFile(digest).substr(0, 64) + entries);
}

TEST_F(StorageTest, SavingAnEmptyStoreDeletesTheFile)
{
    Store("value");
    Preferences store = Open();
    store.Remove("key");
    store.Save();
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StorageTest, AProcessKilledInMidWriteLeavesTheOldFileWhole)
{
    const std::string newValue(100, 'n');
    Store(newValue);
    // The image is 4 bytes of count, 71 of check and 105 of entry, 180 together, which the cipher
    // pads to 192. The writes below thus stop at 0, 96 and 191 bytes, the last one byte short of
    // whole.
    const rlim_t size = fs::file_size(file);

    for (const rlim_t written : {rlim_t{0}, size / 2, size - 1}) {
        Store("old");
        // The limit and the handler end with the child. _Exit leaves without unwinding, so no
        // destructor can tidy up after the torn write.
        EXPECT_EXIT(
            {
                std::signal(SIGXFSZ, [](int) { std::_Exit(9); });
                StoreOnShortDisk(written, newValue);
            },
            testing::ExitedWithCode(9), "");
        EXPECT_EQ(Open().Get("key"), "old");
    }

    // Killed between the sync and the rename.
    fs::copy_file(file, file.string() + ".tmp", fs::copy_options::overwrite_existing);
    // The leftover .tmp must neither stop this save nor end up as the content.
    Store(newValue);
    EXPECT_EQ(Open().Get("key"), newValue);
    EXPECT_EQ(log.text, "");
}

TEST_F(StorageTest, AFullDiskIsAnErrorAndKeepsTheOldFile)
{
    Store("old");
    // Ignoring SIGXFSZ turns the kill of the test above into a failed write, which has to surface
    // as an Error. Without one the lambda would simply return, and EXPECT_EXIT fails when the
    // child does not exit.
    const auto storeAndReport = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            StoreOnShortDisk(8, "new");
        } catch (const Error&) {
            std::_Exit(9);
        }
    };
    EXPECT_EXIT(storeAndReport(), testing::ExitedWithCode(9), "");
    EXPECT_EQ(Open().Get("key"), "old");
}

TEST_F(StorageTest, ADamagedFileGivesWayToTheLastGoodCopyAndIsNeverOverwritten)
{
    dir.Write("User/prefs.dat.bad", "earlier");
    const std::string first(100, '1');
    Store(first);
    Store(std::string(100, '2'));
    // In the image the digits of the check run from byte 11 up to 75, so a cut at 64 ends inside
    // them, before the entry with the value.
    const std::string cut = ReadFile(file).substr(0, 64);
    dir.Write("User/prefs.dat", cut);

    Preferences store = Open();
    EXPECT_EQ(store.Get("key"), first);
    EXPECT_EQ(store.GetRecovery(), Preferences::Recovery::FromCopy);
    // After this save the damaged file is found under .bad, and the one that had that name has
    // moved up to .bad.2: a lower number means a newer file.
    store.Save();
    EXPECT_EQ(Open().Get("key"), first);
    EXPECT_EQ(ReadFile(file.string() + ".bad"), cut);
    EXPECT_EQ(ReadFile(file.string() + ".bad.2"), "earlier");
    EXPECT_THAT(log.text, testing::AllOf(HasSubstr("Load failed,"), HasSubstr("prefs.dat.bad")));

    // Neither readable, and nothing read before the fault: the store starts empty.
    dir.Write("User/prefs.dat", cut);
    dir.Write("User/prefs.last", cut);
    EXPECT_EQ(Open().Get("key"), std::nullopt);
    EXPECT_EQ(Open().GetRecovery(), Preferences::Recovery::Lost);
}

TEST_F(StorageTest, TheCopyIsAlwaysTheLastWholeContentWhateverTheFileHolds)
{
    const auto write = [](Preferences& store, const std::string& value) {
        store.Set("key", value);
        store.Save();
    };
    const fs::path copy = dir.Path() / "User/prefs.last";
    Preferences running = Open();
    write(running, "a");
    EXPECT_FALSE(fs::exists(copy));
    write(running, "b");
    const std::string b = ReadFile(file);

    // Damaged while the game runs: the next write keeps the landed content, not the damage.
    dir.Write("User/prefs.dat", "garbage");
    write(running, "c");
    EXPECT_EQ(ReadFile(copy), b);
    EXPECT_EQ(Open().Get("key"), "c");

    // After the copy is brought back, the copy stays one whole write behind.
    const std::string c = ReadFile(file);
    // The file moves on to d and the copy to c, so with d damaged the new store starts from c. Its
    // write of e must leave c in the copy; the write of f then puts e there.
    write(running, "d");
    dir.Write("User/prefs.dat", "garbage");
    Preferences restored = Open();
    ASSERT_EQ(restored.Get("key"), "c");
    write(restored, "e");
    EXPECT_EQ(ReadFile(copy), c);
    const std::string e = ReadFile(file);
    write(restored, "f");
    EXPECT_EQ(ReadFile(copy), e);

    // Both damaged: nothing whole is left to keep, and the damaged copy, set aside, goes at the first write.
    dir.Write("User/prefs.dat", "garbage 1");
    dir.Write("User/prefs.last", "garbage 2");
    Preferences lost = Open();
    EXPECT_EQ(lost.GetRecovery(), Preferences::Recovery::Lost);
    write(lost, "g");
    EXPECT_FALSE(fs::exists(copy));
    // The file was set aside before the copy, so the copy's bytes hold the newest name and the
    // file's come second.
    EXPECT_EQ(ReadFile(file.string() + ".bad"), "garbage 2");
    EXPECT_EQ(ReadFile(file.string() + ".bad.2"), "garbage 1");
    const std::string g = ReadFile(file);
    write(lost, "h");
    EXPECT_EQ(ReadFile(copy), g);
}

TEST_F(StorageTest, OnlyTheThreeNewestDamagedFilesAreKept)
{
    // Those an older version numbered up.
    for (const char* older : {"User/prefs.dat.bad.4", "User/prefs.dat.bad.17"})
        dir.Write(older, "older");
    for (int start = 0; start < 50; ++start) {
        dir.Write("User/prefs.dat", "damaged " + std::to_string(start));
        EXPECT_EQ(Open().GetRecovery(), Preferences::Recovery::Lost);
    }
    // Found again before anything is written over it, it is kept once.
    Open();

    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with("prefs.dat.bad"))
            kept.push_back(entry.path().filename().string() + "=" + ReadFile(entry.path()));
    // '.' sorts before '=', which puts the plain .bad name, the newest, at the end.
    std::ranges::sort(kept);
    EXPECT_THAT(kept, testing::ElementsAre("prefs.dat.bad.2=damaged 48", "prefs.dat.bad.3=damaged 47",
                                           "prefs.dat.bad=damaged 49"));
}

TEST_F(StorageTest, TheWritingThreadReportsEveryFailureAndWritesOn)
{
    Store("old");
    FileWriter writer;
    Preferences store = Open();
    const auto write = [&](const std::string& value) {
        store.Set("key", value);
        // The callback fills a local, so it has to run before the return: WaitForAll lets the
        // write end, and Collect follows to deliver its outcome. If it never ran, -1 would remain
        // and match none of the expected codes.
        FileWriter::Outcome outcome{-1, "not ended"};
        store.Save(writer, [&](const FileWriter::Outcome& ended) { outcome = ended; });
        writer.WaitForAll();
        writer.Collect();
        return outcome;
    };

    // An errno is passed on as it is, while an exception on the writing thread, even a thrown int,
    // is reported as EIO.
    const struct {
        const char* name;
        DiskSeam seam;
        int code;
    } faults[] = {
        {"full", {.failure = ENOSPC}, ENOSPC},
        {"read-only", {.failure = EROFS}, EROFS},
        {"an error of the library", {.beforeSync = [] { throw std::runtime_error("broken"); }}, EIO},
        {"anything thrown", {.beforeSync = [] { throw 42; }}, EIO},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        writer.SetSeam(fault.seam);
        const FileWriter::Outcome outcome = write("new");
        EXPECT_EQ(outcome.code, fault.code);
        EXPECT_THAT(outcome.failure, HasSubstr(file.string()));
        EXPECT_EQ(Open().Get("key"), "old");
    }
    writer.SetSeam({});
    EXPECT_TRUE(write("new").Landed());
    EXPECT_EQ(Open().Get("key"), "new");

    // A folder that cannot be synced fails the write, which leaves the file there, not known to last: the
    // copy stays what landed.
    const std::string landed = ReadFile(file);
    writer.SetSeam({.folderFailure = EIO});
    EXPECT_EQ(write("unsure").code, EIO);
    writer.SetSeam({});
    EXPECT_TRUE(write("sure").Landed());
    EXPECT_EQ(ReadFile(dir.Path() / "User/prefs.last"), landed);
    EXPECT_EQ(Open().Get("key"), "sure");
}

struct FakeKeyring : IKeyring {
    std::optional<std::string> Lookup(const std::string& id) override
    {
        ++lookups;
        // Throws std::out_of_range for an id that is not held, so asking for an unknown secret
        // does not pass unnoticed.
        return secrets.at(id);
    }
    bool Store(const std::string& id, const std::string& secret) override
    {
        if (answers)
            secrets[id] = secret;
        return answers;
    }
    void Clear(const std::string& id) override { secrets.erase(id); }

    std::map<std::string, std::string> secrets;
    bool answers = true;
    int lookups = 0;
};

TEST_F(StorageTest, ASecretGoesToTheKeyringOrElseToAPrivateFile)
{
    const auto keyring = std::make_shared<FakeKeyring>();
    const auto open = [&] { return CredentialStore(dir.Path(), keyring); };
    const fs::path secrets = dir.Path() / "Credentials/prefs.dat";
    EXPECT_EQ(open().Get("password"), "");
    EXPECT_EQ(keyring->lookups, 0);

    // With the keyring refusing, the secret has to land in the file, which its owner alone may
    // read and write.
    keyring->answers = false;
    open().Set("password", "first");
    EXPECT_EQ(open().Get("password"), "first");
    EXPECT_EQ(fs::status(secrets).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    keyring->answers = true;
    open().Set("password", "second");
    EXPECT_EQ(open().Get("password"), "second");
    EXPECT_THAT(ReadFile(secrets), Not(testing::AnyOf(HasSubstr("first"), HasSubstr("second"))));

    open().Set("password", "");
    // Setting an empty secret erases the id, and Lookup throws for an erased id, so this read has
    // to do without it.
    EXPECT_EQ(open().Get("password"), "");
    EXPECT_TRUE(keyring->secrets.empty());
}

TEST_F(StorageTest, SettingsTakeOnlyTheSoundEntriesOfAnOverride)
{
    const auto overriddenBy = [&](std::string_view text) {
        dir.Write("shipped.json", R"({"host": "here", "port": 80, "retries": 1})");
        dir.Write("own.json", text);
        return Settings(dir.Path() / "shipped.json", dir.Path() / "own.json");
    };

    // 3 is a number like the shipped value and wins. "eighty" is text where a number was shipped,
    // so 80 stays and the log names the key.
    const Settings settings = overriddenBy(R"({"retries": 3, "port": "eighty"})");
    EXPECT_EQ(settings.GetNumber("retries"), 3);
    EXPECT_EQ(settings.GetNumber("port"), 80);
    EXPECT_THAT(log.text, HasSubstr("\"port\""));
    EXPECT_THROW(settings.GetString("missing"), Error);

    // This override breaks off inside a string, so the shipped host stays. The log must not quote
    // the broken text, which may hold a secret.
    EXPECT_EQ(overriddenBy(R"({"host": "s3cret)").GetString("host"), "here");
    EXPECT_THAT(log.text, Not(HasSubstr("s3cret")));
}

} // namespace
} // namespace fc
