// Prints where the resident memory of a running process lies:
//   wordsearch-memory-map PID [TOP]
// with the TOP largest mapped files (10 by default).
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/memory/memory_map.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " PID [TOP]\n";
        return 2;
    }
    const int pid = std::atoi(argv[1]);
    const MemoryMap map = MemoryMap::OfProcess(pid);
    if (map.TotalKilobytes() == 0) {
        std::cerr << "error: cannot read the memory map of process " << argv[1] << "\n";
        return 1;
    }
    map.Print(std::cout, argc > 2 ? static_cast<std::size_t>(std::atoi(argv[2])) : 10);
    return 0;
}
