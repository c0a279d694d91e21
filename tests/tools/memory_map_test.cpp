/*
 * Checks how MemoryMap turns an smaps listing into resident kilobytes per part of the program. Two
 * tests parse the same fixed listing through a string stream, one checking the sums per part and
 * the other the sums per file. A third calls the path classifier directly, without a listing, and
 * the last reads the live process, where just a lower bound can be checked.
 */
#include "tools/memory/memory_map.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Part = MemoryMap::Part;

// A few mappings as smaps lists them, one of each kind.
constexpr const char* kSmaps =
    R"(55d0c0000000-55d0c0200000 r-xp 00000000 08:01 101 /opt/game/bin/wordsearch
Size:               2048 kB
Rss:                1800 kB
Pss:                1800 kB
55d0c1000000-55d0c3000000 rw-p 00000000 00:00 0                          [heap]
Size:              32768 kB
Rss:               30000 kB
7f0000000000-7f0000800000 rw-p 00000000 00:00 0 
Size:               8192 kB
Rss:                4096 kB
7f1000000000-7f1003000000 r-xp 00000000 08:01 202 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1
Size:              49152 kB
Rss:               40000 kB
7f1004000000-7f1004800000 r-xp 00000000 08:01 203 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
Size:               8192 kB
Rss:                7000 kB
7f1005000000-7f1005200000 r-xp 00000000 08:01 204 /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0.2600.5
Size:               2048 kB
Rss:                1300 kB
7f1005200000-7f1005300000 r--p 00100000 08:01 204 /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0.2600.5
Size:               1024 kB
Rss:                 100 kB
7f1006000000-7f1006100000 rw-s 00000000 00:01 5 /SYSV00000000 (deleted)
Size:               1024 kB
Rss:                1024 kB
7f1007000000-7f1007010000 rw-p 00000000 08:01 300 /home/me/.cache/fontconfig/cache file
Size:                 64 kB
Rss:                  64 kB
7ffd00000000-7ffd00021000 rw-p 00000000 00:00 0                          [stack]
Size:                132 kB
Rss:                  60 kB
)";

TEST(MemoryMap, SumsResidentKilobytesByPart) {
    std::istringstream in(kSmaps);
    // The second argument is the path that marks a mapping as Program, so it must match the path
    // in the first entry of the listing exactly.
    const MemoryMap map = MemoryMap::Parse(in, "/opt/game/bin/wordsearch");
    // That entry also has a Size of 2048 and a Pss of 1800, so adding either to Rss would break
    // this figure.
    EXPECT_EQ(map.Kilobytes(Part::Program), 1800u);
    EXPECT_EQ(map.Kilobytes(Part::Heap), 30000u);
    EXPECT_EQ(map.Kilobytes(Part::Anonymous), 4096u);
    // libLLVM at 40000 plus swrast_dri.so at 7000.
    EXPECT_EQ(map.Kilobytes(Part::Renderer), 47000u);
    EXPECT_EQ(map.Kilobytes(Part::Libraries), 1400u);
    EXPECT_EQ(map.Kilobytes(Part::SharedMemory), 1024u);
    EXPECT_EQ(map.Kilobytes(Part::Other), 124u);  // the cache file and the stack
    EXPECT_EQ(map.TotalKilobytes(), 1800u + 30000 + 4096 + 47000 + 1400 + 1024 + 124);
}

TEST(MemoryMap, AddsUpTheMappingsOfOneFile) {
    std::istringstream in(kSmaps);
    const MemoryMap map = MemoryMap::Parse(in, "/opt/game/bin/wordsearch");
    // The library is mapped twice with different permissions, and both entries go under one path:
    // 1300 + 100 = 1400.
    EXPECT_EQ(map.files().at("/usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0.2600.5"), 1400u);
    // The cache file's 64 kB still count towards Other, but it gets no entry of its own here.
    EXPECT_EQ(map.files().count("/home/me/.cache/fontconfig/cache file"), 0u);
}

TEST(MemoryMap, ClassifiesMappingsByPath) {
    struct Case {
        const char* path;
        Part part;
    };
    const Case cases[] = {
        {"", Part::Anonymous},
        {"[heap]", Part::Heap},
        {"/game/wordsearch", Part::Program},
        {"/usr/lib/x86_64-linux-gnu/libGLX_mesa.so.0", Part::Renderer},
        {"/usr/lib/x86_64-linux-gnu/libgallium-24.2.so", Part::Renderer},
        {"/usr/lib/x86_64-linux-gnu/libz3.so.4", Part::Renderer},
        {"/usr/lib/x86_64-linux-gnu/libX11.so.6.4.0", Part::Libraries},
        {"/usr/lib/x86_64-linux-gnu/libfreetype.so.6", Part::Libraries},
        {"/dev/shm/pulse-shm-1", Part::SharedMemory},
        {"/memfd:pulseaudio", Part::SharedMemory},
        {"[stack]", Part::Other},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", Part::Other},
    };
    // Printing the path on failure tells which row broke, since EXPECT_EQ lets the loop carry on.
    for (const Case& c : cases) {
        EXPECT_EQ(MemoryMap::Classify(c.path, "/game/wordsearch"), c.part) << c.path;
    }
}

TEST(MemoryMap, ReadsThisProcess) {
    const MemoryMap self = MemoryMap::OfProcess();
    // Resident sizes vary between runs and machines, so the test asks just for nonzero values.
    EXPECT_GT(self.Kilobytes(Part::Program), 0u);
    EXPECT_GT(self.Kilobytes(Part::Libraries), 0u);
}

}  // namespace
