#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// One copy of the game per data folder: an advisory lock on the file "lock" in the folder,
// held while the object lives. Two copies on one folder would each keep the preferences and
// saved boards in memory and write them over each other's. The system lets go of the lock when
// the process ends in any way, so the lock of a copy that died is taken over by the next one.
// The holder's process id is written into the file, for the message of the copy turned away.
class FolderLock {
  public:
    // Takes the lock, creating the folder and the file when absent; nullopt with `why` set when
    // another copy holds it or the file cannot be opened. A copy turned away changes nothing in
    // the folder.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string& why);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* kFileName = "lock";

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
