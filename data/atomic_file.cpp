#include "data/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Owns a file descriptor for the length of one operation.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failing close is reported; the destructor then has nothing to do.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path AtomicFile::WriteTemporary(const std::filesystem::path& path,
                                                 const std::string& text) {
    const std::filesystem::path temporary = TemporaryPath(path);
    // A kill between write and rename leaves the temporary file behind, and whatever sits under
    // its name (a link planted to point out of the folder, say) is removed, never followed: the
    // file is then created afresh, exclusively.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        Throw("cannot remove the stale", temporary);
    }
    Descriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        Throw("cannot create", temporary);
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file.get(), text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Throw("cannot write", temporary);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(file.get()) != 0) {
        Throw("cannot flush", temporary);
    }
    if (file.Close() != 0) {
        Throw("cannot close", temporary);
    }
    return temporary;
}

void AtomicFile::Commit(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Throw("cannot replace", path);
    }
    // The rename itself is durable only once the folder's entry is flushed.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

void AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    Commit(WriteTemporary(path, text), path);
}
