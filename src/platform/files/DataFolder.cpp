/*
 * Keeps files by name under one root folder and turns failed system calls into an `Error` that
 * names the file. The constructor makes the root, then holds a lock on a file in it for as long as
 * the object lives. `Write`, `Rename` and `Remove` wait until the change is on disk, while
 * `Append` does not. Writing under a spare name and then renaming therefore replaces a file in one
 * step.
 */
#include "platform/files/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/device/Preferences.h"
#include "platform/process/Environment.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tuskhold {
namespace {

namespace fs = std::filesystem;

constexpr mode_t FileMode = 0644;

// The default reason is read at the place of the call, so nothing that may change `errno` can
// stand between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int reason = errno) {
    throw Error("cannot {} {}: {}", action, file.string(), std::generic_category().message(reason));
}

void WriteAll(int descriptor, std::string_view bytes, const fs::path& file) {
    if (descriptor < 0) {
        Fail("write", file);
    }
    // One `write` may take only part of the bytes, and a signal may interrupt it before it takes
    // any, so it is repeated on what remains.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            Fail("write", file);
        }
    }
}

} // namespace

// Without O_NONBLOCK, a pipe in the place of a file would hold the call for ever.
DataFolder::Descriptor::Descriptor(const fs::path& file, int flags)
    : number(open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, FileMode)) {}

DataFolder::Descriptor::~Descriptor() {
    if (number >= 0) {
        close(number);
    }
}

fs::path DataFolder::UsualPath() {
    // A relative value is passed over, as it would make the folder depend on where the program was
    // started. With "/data" the result is "/data/tuskhold".
    if (const fs::path data = EnvironmentValue("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "tuskhold";
    }
    const fs::path home = EnvironmentValue("HOME");
    if (home.empty()) {
        throw Error("there is no home folder to save in; name a folder with --data-dir");
    }
    return home / ".local/share/tuskhold";
}

// The root is declared before the lock and so is ready first, which the lock needs, since its file
// lies inside.
DataFolder::DataFolder(const fs::path& path) : root(MadeWritable(path)), lock(root / "lock", O_RDWR | O_CREAT) {
    if (lock < 0) {
        Fail("write to the data folder", root);
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for its
    // holder.
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    if (errno == EWOULDBLOCK) {
        throw Error("another instance is already running on the data folder {}", root.string());
    }
    Fail("lock the data folder", root);
}

std::string DataFolder::FullPath(const std::string& name) const {
    return root / name;
}

bool DataFolder::Exists(const std::string& name) const {
    std::error_code problem;
    // The link itself is looked at, not its target, so a link that leads nowhere counts as
    // existing and `Read` then throws instead of answering that there is no file. A missing name
    // is a known status, and only a failed lookup is not.
    const fs::file_status status = fs::symlink_status(root / name, problem);
    if (!fs::status_known(status)) {
        Fail("look for", root / name, problem.value());
    }
    return fs::exists(status);
}

std::optional<std::string> DataFolder::Read(const std::string& name, std::size_t limit) const {
    if (!Exists(name)) {
        return std::nullopt;
    }
    const fs::path file = root / name;
    const Descriptor descriptor(file, O_RDONLY);
    struct stat facts{};
    if (descriptor < 0 || fstat(descriptor, &facts) != 0) {
        Fail("read", file);
    }
    if (!S_ISREG(facts.st_mode)) {
        throw Error("cannot read {}: it is not a plain file", file.string());
    }
    // Checked before the memory is set aside. No system call has failed here, so EFBIG supplies
    // the reason.
    if (std::cmp_greater(facts.st_size, limit)) {
        Fail("read", file, EFBIG);
    }

    std::string bytes(facts.st_size, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count > 0) {
            filled += count;
        } else if (count == 0) {
            // The file became shorter after its size was taken. Cutting the string to what was
            // read also ends the loop.
            bytes.resize(filled);
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return bytes;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    const fs::path file = root / name;
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(descriptor, bytes, file);
    // Without this, a later `Rename` could reach the disk before the bytes do.
    if (fsync(descriptor) != 0) {
        Fail("write", file);
    }
}

void DataFolder::Append(const std::string& name, std::string_view bytes) {
    const fs::path file = root / name;
    // The temporary descriptor lives until the end of the statement, so the file stays open
    // throughout `WriteAll`.
    WriteAll(Descriptor(file, O_WRONLY | O_CREAT | O_APPEND), bytes, file);
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    std::error_code problem;
    fs::rename(root / from, root / to, problem);
    if (problem) {
        Fail(fmt::format("move {} to", from), root / to, problem.value());
    }
    SyncFolderOf(root / to);
}

void DataFolder::Remove(const std::string& name) {
    std::error_code problem;
    // With nothing by that name, the answer is false and no problem is set, so removing a missing
    // file succeeds quietly.
    if (fs::remove(root / name, problem)) {
        SyncFolderOf(root / name);
    } else if (problem) {
        Fail("remove", root / name, problem.value());
    }
}

fs::path DataFolder::MadeWritable(const fs::path& path) {
    fs::path whole = fs::absolute(path);
    for (const fs::path& folder : {whole, whole / Preferences::Folder}) {
        std::error_code problem;
        fs::create_directories(folder, problem);
        // Making entries in a folder takes the right to search it as well as to write to it. If
        // `problem` is clear, it was `access` that failed, and the reason is in `errno`.
        if (problem || access(folder.c_str(), W_OK | X_OK) != 0) {
            Fail("write to the data folder", folder, problem ? problem.value() : errno);
        }
    }
    return whole;
}

void DataFolder::SyncFolderOf(const fs::path& file) {
    // A new name outlives a power cut only once its folder is on disk. Some file systems have no such call.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || (fsync(folder) != 0 && errno != EINVAL)) {
        Fail("write", file.parent_path());
    }
}

} // namespace tuskhold
