#pragma once

#include <filesystem>
#include <string>

// Replaces a file so that a crash or power loss at any moment leaves either the
// old content or the new one, never a mix: the text goes to a temporary file in the
// same folder, is flushed to disk, and is renamed over the old file. The temporary file is
// created exclusively and never through a symbolic link, so a link planted at its name cannot
// redirect the write out of the folder. Errors throw std::system_error naming the file.
class AtomicFile {
  public:
    static void Write(const std::filesystem::path& path, const std::string& text);

    // The two halves of Write, apart so that a crash between them can be tested.
    // WriteTemporary returns the temporary file's path, which Commit renames.
    static std::filesystem::path WriteTemporary(const std::filesystem::path& path,
                                                const std::string& text);
    static void Commit(const std::filesystem::path& temporary, const std::filesystem::path& path);

    // "<name>.tmp" beside the file.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
};
