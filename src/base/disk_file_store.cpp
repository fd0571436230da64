#include "base/disk_file_store.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/log.h"

namespace zuvazoved {
namespace {

[[noreturn]] void Fail(std::string_view action, std::string_view path, int error = errno) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path, std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (IsOpen()) {
            close(descriptor);
        }
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    bool Flush() const { return fsync(descriptor) == 0; }

    bool ReadAll(std::string& content) const {
        std::array<char, 16384> buffer{};
        for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) != 0;) {
            if (count < 0 && errno != EINTR) {
                return false;
            }
            content.append(buffer.data(), std::max<ssize_t>(count, 0));
        }
        return true;
    }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) {
                return false;
            }
            content.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return true;
    }

private:
    int descriptor;
};

bool MeansAbsent(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// Makes a rename or removal survive a power cut. The change itself has happened, so a failure here is not one.
void FlushFolder(const std::filesystem::path& folder) {
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) {
        directory.Flush();
    }
}

constexpr std::string_view TemporarySuffix = ".tmp";

/// The name of the temporary file that process `writer` writes before it renames it to `path`.
std::string TemporaryPathOf(const std::string& path, pid_t writer) {
    return fmt::format("{}.{}{}", path, writer, TemporarySuffix);
}

/// The process that wrote `file` when the name has the form of `TemporaryPathOf`: a name, a dot, the process id as
/// the process writes it and the suffix.
std::optional<pid_t> WriterOf(std::string_view file) {
    if (!file.ends_with(TemporarySuffix)) {
        return std::nullopt;
    }
    file.remove_suffix(TemporarySuffix.size());
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const std::string_view digits = file.substr(dot + 1);
    if (digits.empty() || digits.front() < '1' || digits.front() > '9') {
        return std::nullopt;
    }
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return writer;
}

/// A process that we may not signal is running all the same.
bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

/// A temporary file of a write that was killed: one that its process, still running, may yet rename is not.
bool IsStaleTemporaryFile(const std::filesystem::directory_entry& entry, std::string_view namePrefix) {
    const std::string file = entry.path().filename().native();
    const std::optional<pid_t> writer = file.starts_with(namePrefix) ? WriterOf(file) : std::nullopt;
    std::error_code error;
    return writer && *writer != getpid() && !IsRunning(*writer) &&
           std::filesystem::is_regular_file(entry.symlink_status(error));
}

}  // namespace

bool DiskFileStore::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0 || !MeansAbsent(errno);
}

std::optional<std::string> DiskFileStore::ReadBytes(std::string_view name) const {
    const std::string path = PathOf(name);
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen() && MeansAbsent(errno)) {
        return std::nullopt;
    }
    std::string content;
    if (!file.IsOpen() || !file.ReadAll(content)) {
        Fail("read", path);
    }
    return content;
}

void DiskFileStore::Write(std::string_view name, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Fail("create", folder.native(), error.value());
    }

    // The process id keeps two running copies of the game out of each other's temporary file. Whatever already has
    // its name was left by a killed process of the same id or planted: it goes, a link itself rather than what it
    // points at, and the file is made new, so that a write never lands outside the folder. Should something take the
    // name again in between, the write fails.
    const std::string path = PathOf(name);
    const std::string temporary = TemporaryPathOf(path, getpid());
    unlink(temporary.c_str());
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Flush() ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        Fail("write", path, cause);
    }
    FlushFolder(folder);
}

void DiskFileStore::Remove(std::string_view name) {
    const std::string path = PathOf(name);
    if (unlink(path.c_str()) != 0 && !MeansAbsent(errno)) {
        Fail("delete", path);
    }
    FlushFolder(folder);
}

void DiskFileStore::Rename(std::string_view from, std::string_view to) {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        Fail("move", source);
    }
    FlushFolder(folder);
}

void DiskFileStore::RemoveStaleTemporaryFiles(std::string_view namePrefix) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string path = entry->path().native();
        if (IsStaleTemporaryFile(*entry, namePrefix) && unlink(path.c_str()) != 0 && !MeansAbsent(errno)) {
            LogWarning("[ZuvazoVed] Could not delete the stale temporary file {}: {}", path,
                       std::generic_category().message(errno));
        }
    }
    if (error && !MeansAbsent(error.value())) {
        LogWarning("[ZuvazoVed] Could not look for stale temporary files in {}: {}", folder.native(), error.message());
    }
}

}  // namespace zuvazoved
