// wordsearch-content: builds the game's content assets from the hand-written sources.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/content/content_builder.h"
#include "tools/content/content_stats.h"

namespace {

// The exit status 2 tells a wrong command line from a run that failed, which ends with 1.
int Usage() {
    std::cerr << "usage: wordsearch-content build SRC OUT\n"
                 "  Reads the content sources in SRC (see FORMAT.md there), checks them,\n"
                 "  generates every board and writes the game's assets into OUT; the sources\n"
                 "  of a language other than English, in the folder of its code in SRC (es/),\n"
                 "  go into the folder of the same name in OUT.\n"
                 "       wordsearch-content stats OUT\n"
                 "  Prints the counts of the content built in OUT per mode and difficulty,\n"
                 "  the letters to find per block of levels, the filler letters' shares and\n"
                 "  what the block-list scan reads on the pre-built boards; then the same\n"
                 "  for each language folder OUT holds.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // argc includes the program's own name, so "build SRC OUT" makes 4 and "stats OUT" makes 3. A
    // missing command became an empty string above and ends here too, as does an extra argument.
    if (!((command == "build" && argc == 4) || (command == "stats" && argc == 3))) {
        return Usage();
    }
    // Reading, parsing and building report their failures as exceptions; catching them here turns
    // each into one message on the error stream and exit status 1.
    try {
        if (command == "stats") {
            // The content directly in OUT is required: if it cannot be read, nothing is printed to
            // standard output.
            const BuiltContent content = ContentStats::Read(argv[2]);
            std::cout << ContentStats::Table(content) << '\n' << ContentStats::Quality(content);
            for (const ContentLanguage& language : ContentLanguage::Others()) {
                const std::filesystem::path folder = std::filesystem::path(argv[2]) / language.code;
                // A language without a folder in OUT is skipped silently. A folder that exists
                // must hold a full set of assets, or Read throws and the run ends with 1 after the
                // earlier tables have been printed.
                if (std::filesystem::is_directory(folder)) {
                    const BuiltContent other = ContentStats::Read(folder);
                    std::cout << "\n## " << language.name << " (" << language.code << "/)\n\n"
                              << ContentStats::Table(other) << '\n'
                              << ContentStats::Quality(other);
                }
            }
            return 0;
        }
        ContentBuilder::BuildAll(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "wordsearch-content: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
