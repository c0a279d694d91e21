#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

// Renames a file that cannot be read out of the way, so that nothing writes
// over it unseen: "<file>.corrupt-YYYYMMDD-HHMMSS" (UTC), with "-2", "-3", ...
// when that name is taken. Each existing file named `file` + a companion
// suffix (a database's journal, say) moves along under the same new name plus
// its suffix. Returns where the file went; throws std::filesystem_error when
// the rename fails, since then the caller must not start over the old file.
std::filesystem::path MoveAside(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companions = {});

}  // namespace engine
