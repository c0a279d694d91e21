#include <iostream>

#include "tools/sprites/sprite_baker.h"

// wordsearch-bake-sprites FOLDER: the sprites of a build without a rasteriser.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wordsearch-bake-sprites FOLDER\n";
        return 2;
    }
    return SpriteBaker::Bake(argv[1], std::cerr) ? 0 : 1;
}
