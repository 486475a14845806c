#include "engine/storage/AtomicFile.h"

#include "engine/base/Error.h"
#include "engine/base/File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fc {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

[[noreturn]] void Fail(int reason, const fs::path& file)
{
    throw WriteError(reason, "Cannot write {}: {}", file.string(), std::strerror(reason));
}

/// False, with `errno` set, when the bytes have not all reached the disk.
bool WriteAndSync(const Descriptor& output, std::string_view bytes, const DiskSeam& seam)
{
    if (output.Get() < 0)
        return false;
    if (seam.failure != 0) {
        errno = seam.failure;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    std::this_thread::sleep_for(seam.syncDelay);
    if (seam.beforeSync)
        seam.beforeSync();
    return fsync(output.Get()) == 0;
}

/// Makes the names in a folder last, which a rename needs. A file system that cannot sync a folder at all
/// says so with `EINVAL`: there the names stand as it keeps them.
void SyncFolder(const fs::path& folder, const fs::path& file, const DiskSeam& seam)
{
    if (seam.folderFailure != 0)
        Fail(seam.folderFailure, file);
    const Descriptor descriptor(
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() < 0 || (fsync(descriptor.Get()) != 0 && errno != EINVAL))
        Fail(errno, file);
}

/// Creates the folder and the missing ones above it, and makes each new name last in its parent: a new
/// install's first save must not vanish with its folder in a power cut.
void MakeFolder(const fs::path& folder, const fs::path& file, const DiskSeam& seam)
{
    struct stat info {};
    if (folder.empty() || stat(folder.c_str(), &info) == 0)
        return;
    MakeFolder(folder.parent_path(), file, seam);
    if (mkdir(folder.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST)
        Fail(errno, file);
    SyncFolder(folder.parent_path(), file, seam);
}

/// The bytes in a new file beside `file`, synced; its name.
fs::path WriteTemporary(const fs::path& file, std::string_view bytes, const DiskSeam& seam)
{
    const fs::path temporary = file.string() + ".tmp";
    unlink(temporary.c_str());
    const Descriptor output(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!WriteAndSync(output, bytes, seam)) {
        const int reason = errno;
        unlink(temporary.c_str());
        Fail(reason, file);
    }
    return temporary;
}

void PutInPlace(const fs::path& temporary, const fs::path& file)
{
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        Fail(reason, file);
    }
}

void Keep(const fs::path& file, const KeptCopy& keep, const DiskSeam& seam)
{
    if (!keep.content) {
        if (unlink(keep.path.c_str()) != 0 && errno != ENOENT)
            Fail(errno, keep.path);
        return;
    }
    if (FileHolds(keep.path, *keep.content))
        return;
    // The file in place was synced before it was put there, so a second name for it is as whole. Otherwise
    // (it is gone, or has changed since it landed) the copy is written anew.
    const fs::path linking = keep.path.string() + ".tmp";
    unlink(linking.c_str());
    if (FileHolds(file, *keep.content) && link(file.c_str(), linking.c_str()) == 0) {
        PutInPlace(linking, keep.path);
        return;
    }
    PutInPlace(WriteTemporary(keep.path, *keep.content, seam), keep.path);
}

} // namespace

void WriteFileAtomically(const fs::path& file, std::string_view bytes, const KeptCopy& keep,
                         const DiskSeam& seam)
{
    MakeFolder(file.parent_path(), file, seam);
    const fs::path temporary = WriteTemporary(file, bytes, seam);
    if (!keep.path.empty()) {
        try {
            Keep(file, keep, seam);
        } catch (...) {
            unlink(temporary.c_str());
            throw;
        }
    }
    PutInPlace(temporary, file);
    SyncFolder(file.parent_path(), file, seam);
}

} // namespace fc
