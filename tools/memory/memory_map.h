#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// Where a process's resident memory lies, read from its /proc/PID/smaps:
// every mapping's resident kilobytes summed by what the mapping is (the
// graphics driver's libraries, other libraries, the program, heap and
// anonymous maps, memory shared with the display server, stacks).
class MemoryMap {
  public:
    enum class Part {
        Renderer,      // the GL driver and what only it loads (the rasteriser, its compiler)
        Libraries,     // every other shared library
        Program,       // the program's own file
        Heap,          // the brk heap
        Anonymous,     // other private anonymous maps: large allocations, thread stacks
        SharedMemory,  // shared with the display server or the sound server
        Other,         // stacks, the vdso, files that are not libraries
    };
    static constexpr Part kParts[] = {Part::Renderer, Part::Libraries, Part::Program,
                                      Part::Heap,     Part::Anonymous, Part::SharedMemory,
                                      Part::Other};
    static const char* Name(Part part);

    // Parses the text of an smaps file; `program` is the path of the
    // program's own file (its mappings count as Program).
    static MemoryMap Parse(std::istream& smaps, const std::string& program);
    // Reads /proc/PID/smaps (pid 0: this process); empty where it cannot.
    static MemoryMap OfProcess(int pid = 0);

    // Which part a mapping of this path belongs to ("" for an anonymous one).
    static Part Classify(const std::string& path, const std::string& program);

    std::size_t Kilobytes(Part part) const;
    std::size_t TotalKilobytes() const;
    // Resident kilobytes by mapped file (libraries and the program).
    const std::map<std::string, std::size_t>& files() const { return files_; }

    // A table of the parts in megabytes, and the `top` largest files.
    void Print(std::ostream& out, std::size_t top = 0) const;

  private:
    std::map<Part, std::size_t> parts_;
    std::map<std::string, std::size_t> files_;
};
