/*
 * Hands the arguments after the program name and the standard streams to BoardTool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/board/board_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return WordGame::BoardTool(std::cin, std::cout, std::cerr).Run(args);
}
