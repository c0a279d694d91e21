/*
 * Reads a file's bytes in 64 KiB blocks into one string.
 */
#include "platform/files/read_file.h"

#include <fstream>
#include <vector>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read comes up short, which ends the loop; gcount counts only the bytes it got.
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

}  // namespace engine
