// wordsearch-content: builds the game's content assets from the hand-written sources.
#include <exception>
#include <iostream>
#include <string>

#include "tools/content/content_builder.h"
#include "tools/content/content_stats.h"

namespace {

int Usage() {
    std::cerr << "usage: wordsearch-content build SRC OUT\n"
                 "  Reads the content sources in SRC (see FORMAT.md there), checks them,\n"
                 "  generates every board and writes the game's assets into OUT.\n"
                 "       wordsearch-content stats OUT\n"
                 "  Prints the counts of the content built in OUT per mode and difficulty,\n"
                 "  the letters to find per block of levels, the filler letters' shares and\n"
                 "  what the block-list scan reads on the pre-built boards.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "build" && argc == 4) || (command == "stats" && argc == 3))) {
        return Usage();
    }
    try {
        if (command == "stats") {
            const BuiltContent content = ContentStats::Read(argv[2]);
            std::cout << ContentStats::Table(content) << '\n' << ContentStats::Quality(content);
            return 0;
        }
        const BuiltContent content = ContentBuilder::Build(ContentSource::Load(argv[2]));
        ContentBuilder::Write(content, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "wordsearch-content: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
