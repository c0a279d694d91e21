// wordsearch-content: builds the game's content assets from the hand-written sources.
#include <exception>
#include <iostream>
#include <string>

#include "tools/content/content_builder.h"

namespace {

int Usage() {
    std::cerr << "usage: wordsearch-content build SRC OUT\n"
                 "  Reads the content sources in SRC (see FORMAT.md there), checks them,\n"
                 "  generates every board and writes the game's assets into OUT.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "build") {
        return Usage();
    }
    try {
        const BuiltContent content = ContentBuilder::Build(ContentSource::Load(argv[2]));
        ContentBuilder::Write(content, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "wordsearch-content: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
