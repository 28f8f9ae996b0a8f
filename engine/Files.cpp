#include "engine/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace {

// A rename reaches the disk with the folder's entry, not the file's data.
bool SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

// The file opened for reading, its status in `info`; -1, nothing left open, when either fails.
int OpenWithStatus(const char* path, struct stat& info) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The file opened for reading when `path` names a regular file, told in `isRegular`, its status in
// `info`; else -1, nothing left open. Not blocking: a pipe or a device under the name is passed
// over, never waited on.
int OpenIfRegular(const char* path, struct stat& info, bool& isRegular) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // A regular file that cannot be opened is still the one found by its status.
        isRegular = errno != ENOENT && ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
        return -1;
    }
    isRegular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (isRegular) return fd;
    ::close(fd);
    return -1;
}

// In one read of the size the file has, where it has one: start-up reads hundreds of files with
// it, and a stream costs more to set up than a table costs to read. Closes `fd`.
std::optional<std::string> ReadOpened(int fd, const struct stat* info) {
    // Room for a byte past the size: a file that grew since is still read whole.
    const std::size_t size = info && info->st_size > 0 ? static_cast<std::size_t>(info->st_size) : 0;
    std::string bytes(size > 0 ? size + 1 : 4096, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got > 0) have += static_cast<std::size_t>(got);
        // Exactly the size, with room left for more, is the whole file: no read more to hear so.
        const bool whole = got > 0 && size > 0 && have == size && have < bytes.size();
        if (got <= 0 || whole) {
            ::close(fd);
            if (got < 0) return std::nullopt;
            break;
        }
    }
    bytes.resize(have);
    return bytes;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) { return ReadAll(path.c_str()); }

std::optional<std::string> Files::ReadAll(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    return ReadOpened(fd, ::fstat(fd, &info) == 0 ? &info : nullptr);
}

std::optional<std::string> Files::ReadIfRegular(const char* path, bool& isRegular) {
    struct stat info {};
    const int fd = OpenIfRegular(path, info, isRegular);
    if (fd < 0) return std::nullopt;
    return ReadOpened(fd, &info);
}

std::optional<std::string> Files::ReadHead(const char* path, std::size_t most, std::uint64_t& fileSize,
                                           bool& isRegular) {
    fileSize = 0;
    struct stat info {};
    const int fd = OpenIfRegular(path, info, isRegular);
    if (fd < 0) return std::nullopt;
    fileSize = static_cast<std::uint64_t>(info.st_size);
    std::string bytes(std::min<std::uint64_t>(most, fileSize), '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // A file that shrank since is as long as what was read.
    if (have < bytes.size()) {
        bytes.resize(have);
        fileSize = have;
    }
    return bytes;
}

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path, bool readWhole) {
    return Open(path.c_str(), readWhole);
}

std::optional<MappedFile> MappedFile::Open(const char* path, bool readWhole) {
    struct stat info {};
    const int fd = OpenWithStatus(path, info);
    if (fd < 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    if (readWhole) {
        // As a mapping, the bytes the file had when opened, or fewer when it shrank since.
        auto read = std::make_unique_for_overwrite<char[]>(size);
        std::size_t have = 0;
        while (have < size) {
            const ssize_t got = ::read(fd, read.get() + have, size - have);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                ::close(fd);
                return std::nullopt;
            }
            if (got == 0) break;
            have += static_cast<std::size_t>(got);
        }
        ::close(fd);
        return MappedFile(std::move(read), have);
    }
    // An empty file has nothing to map.
    void* data = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
    ::close(fd);
    if (data == MAP_FAILED) return std::nullopt;
    return MappedFile(data, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), read_(std::move(other.read_)), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(data_, size_);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[Files] cannot write {}", temp.string());
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("[Files] write of {} failed; the previous file is kept", path.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (!SyncFolder(path)) {
        Log::Error("[Files] {} is written but its folder could not be synced", path.string());
        return false;
    }
    return true;
}

bool Files::Append(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace engine
