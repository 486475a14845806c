#include "engine/storage/AtomicFile.h"

#include "engine/base/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fc {
namespace {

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

/// Makes a rename last. Some file systems cannot, and the file is whole either way.
void SyncFolder(const std::filesystem::path& folder)
{
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0)
        fsync(descriptor.Get());
}

/// Gives the file's bytes a second name, put in place by a rename. A file system without hard links keeps
/// the older copy.
void KeepAs(const std::filesystem::path& file, const std::filesystem::path& keep)
{
    const std::filesystem::path linking = keep.string() + ".tmp";
    unlink(linking.c_str());
    if (link(file.c_str(), linking.c_str()) == 0 && rename(linking.c_str(), keep.c_str()) != 0)
        unlink(linking.c_str());
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const std::filesystem::path& keep, const DiskSeam& seam)
{
    const std::filesystem::path temporary = file.string() + ".tmp";
    // If either of these fails, so does the open below, with the reason.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    unlink(temporary.c_str());

    const Descriptor output(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!WriteAndSync(output, bytes, seam)) {
        const int reason = errno;
        unlink(temporary.c_str());
        throw WriteError(reason, "Cannot write {}: {}", file.string(), std::strerror(reason));
    }
    // The old file is whole: it was synced before it was put in place, and is still there.
    if (!keep.empty() && access(file.c_str(), F_OK) == 0)
        KeepAs(file, keep);
    if (rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        throw WriteError(reason, "Cannot write {}: {}", file.string(), std::strerror(reason));
    }
    SyncFolder(file.parent_path());
}

} // namespace fc
