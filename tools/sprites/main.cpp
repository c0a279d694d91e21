#include <iostream>
#include <string_view>

#include "tools/sprites/sprite_baker.h"

// wordsearch-bake-sprites FOLDER: the sprites of a build without a rasteriser.
// wordsearch-bake-sprites --icons FOLDER: the web page's icons.
int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 3 && first == "--icons") {
        return SpriteBaker::BakeIcons(argv[2], std::cerr) ? 0 : 1;
    }
    if (argc != 2) {
        std::cerr << "usage: wordsearch-bake-sprites FOLDER | --icons FOLDER\n";
        return 2;
    }
    return SpriteBaker::Bake(argv[1], std::cerr) ? 0 : 1;
}
