/*
 * Turns an smaps listing into resident kilobytes per category and per file, and prints them as a
 * table. OfProcess finds the executable's path and opens the listing, Parse walks it line by line,
 * and Classify picks a category from a mapping's path. A header line sets the current path and
 * category, and the Rss line after it is charged to them, so line order matters. Print reads the
 * finished totals and classifies file paths once more to mark driver libraries.
 */
#include "tools/memory/memory_map.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Libraries that the GL driver brings in and a window drawn without GL
// never loads: the driver itself, its rasteriser and shader compiler, and
// what those link against.
constexpr std::string_view kRendererLibraries[] = {
    "libLLVM",    "libgallium", "_dri.so",        "/dri/",        "libGL",        "libEGL",
    "libglapi",   "libdrm_",    "libvulkan",      "libz3",        "libxml2",      "libicu",
    "libedit",    "libelf",     "libsensors",     "libpciaccess", "libxshmfence", "libXxf86vm",
    "libxcb-dri", "libxcb-glx", "libxcb-present", "libxcb-sync",  "libxcb-randr", "libxcb-xfixes"};

std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsMappingHeader(const std::string& line) {
    // "start-end perms offset dev inode [path]": the first field has a dash
    // and no colon, unlike the "Key:   value kB" lines.
    const auto space = line.find(' ');
    if (space == std::string::npos) {
        return false;
    }
    const std::string_view first(line.data(), space);
    return first.find('-') != std::string_view::npos && first.find(':') == std::string_view::npos;
}

}  // namespace

const char* MemoryMap::Name(Part part) {
    switch (part) {
        case Part::Renderer:
            return "GL driver libraries";
        case Part::Libraries:
            return "other shared libraries";
        case Part::Program:
            return "the program";
        case Part::Heap:
            return "heap (brk)";
        case Part::Anonymous:
            return "other anonymous maps";
        case Part::SharedMemory:
            return "shared memory";
        case Part::Other:
            return "stacks and other maps";
    }
    return "";
}

// The tests run from specific to general, and the first match wins. A program whose own path
// contains ".so" still counts as Program, and "/memfd:x.so" is SharedMemory rather than a library.
MemoryMap::Part MemoryMap::Classify(const std::string& path, const std::string& program) {
    if (path.empty()) {
        return Part::Anonymous;
    }
    if (path == "[heap]") {
        return Part::Heap;
    }
    // An empty program name switches this test off.
    if (!program.empty() && path == program) {
        return Part::Program;
    }
    if (path.rfind("/SYSV", 0) == 0 || path.rfind("/dev/shm/", 0) == 0 ||
        path.rfind("/memfd:", 0) == 0) {
        return Part::SharedMemory;
    }
    if (path.find(".so") != std::string::npos) {
        // The match is against the whole path, not just the file name, so "/usr/lib/dri/foo.so" is
        // Renderer through its "/dri/" folder.
        for (std::string_view lib : kRendererLibraries) {
            if (path.find(lib) != std::string::npos) {
                return Part::Renderer;
            }
        }
        return Part::Libraries;
    }
    return Part::Other;
}

MemoryMap MemoryMap::Parse(std::istream& smaps, const std::string& program) {
    MemoryMap map;
    std::string line;
    std::string path;
    Part part = Part::Other;
    while (std::getline(smaps, line)) {
        if (IsMappingHeader(line)) {
            // The path is whatever follows the fifth field (it may hold spaces).
            std::istringstream fields(line);
            std::string skip;
            for (int i = 0; i < 5; ++i) {
                fields >> skip;
            }
            // With no path on the line, the stream is already at its end and getline leaves its
            // target untouched. Without this clear, an anonymous mapping would inherit the
            // previous mapping's path.
            path.clear();
            std::getline(fields >> std::ws, path);
            // A file removed while still mapped carries this suffix; cutting it keeps the plain
            // path as the key in files_.
            if (const auto deleted = path.find(" (deleted)"); deleted != std::string::npos) {
                path.erase(deleted);
            }
            part = Classify(path, program);
            continue;
        }
        if (line.rfind("Rss:", 0) == 0) {
            std::istringstream value(line.substr(4));
            std::size_t kb = 0;
            value >> kb;
            // One file usually has several mappings, so sizes add up: segments of 4, 120 and 16 kB
            // give 140 kB.
            map.parts_[part] += kb;
            if (part == Part::Renderer || part == Part::Libraries || part == Part::Program) {
                map.files_[path] += kb;
            }
        }
    }
    return map;
}

MemoryMap MemoryMap::OfProcess(int pid) {
    const std::string proc = pid == 0 ? "/proc/self" : "/proc/" + std::to_string(pid);
    std::string program;
    char buffer[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure the name stays empty and no mapping counts as Program.
    const ssize_t n = readlink((proc + "/exe").c_str(), buffer, sizeof buffer - 1);
    if (n > 0) {
        program.assign(buffer, static_cast<std::size_t>(n));
    }
    std::ifstream smaps(proc + "/smaps");
    return smaps ? Parse(smaps, program) : MemoryMap{};
}

std::size_t MemoryMap::Kilobytes(Part part) const {
    const auto it = parts_.find(part);
    // A part that had no mappings has no entry, which reads as zero.
    return it == parts_.end() ? 0 : it->second;
}

std::size_t MemoryMap::TotalKilobytes() const {
    std::size_t total = 0;
    for (const auto& [part, kb] : parts_) {
        total += kb;
    }
    return total;
}

void MemoryMap::Print(std::ostream& out, std::size_t top) const {
    const auto mb = [](std::size_t kb) { return static_cast<double>(kb) / 1024.0; };
    out << std::fixed << std::setprecision(1);
    // Going through kParts rather than parts_ fixes the row order and shows absent parts as 0.0
    // MB.
    for (Part part : kParts) {
        out << std::left << std::setw(28) << Name(part) << std::right << std::setw(8)
            << mb(Kilobytes(part)) << " MB\n";
    }
    out << std::left << std::setw(28) << "total resident" << std::right << std::setw(8)
        << mb(TotalKilobytes()) << " MB\n";
    if (top == 0) {
        return;
    }
    // The map is ordered by path, so its entries are copied out to be sorted by size.
    std::vector<std::pair<std::string, std::size_t>> largest(files_.begin(), files_.end());
    std::sort(largest.begin(), largest.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    // Clamping matters because resize would otherwise pad the list with empty entries when top
    // exceeds the number of files.
    largest.resize(std::min(top, largest.size()));
    out << "largest files:\n";
    for (const auto& [path, kb] : largest) {
        out << "  " << std::left << std::setw(36) << FileName(path) << std::right << std::setw(8)
            << mb(kb) << " MB" << (Classify(path, {}) == Part::Renderer ? "  (GL driver)" : "")
            << "\n";
    }
}
