#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A language the content is written in. English sources sit at the top of the source folder;
// every other language has a folder of its own there, named by its code, built into a folder of
// the same name beside the English assets.
struct ContentLanguage {
    // How the system's word list of the language is laid out.
    enum class WordList {
        SizeGraded,  // a folder of lists by kind and size (CommonWords::LoadLists)
        OneFile,     // one file of head words, one a line (CommonWords::LoadWordFile)
    };

    std::string code;  // "en", "es": the folder name of a language other than English
    std::string name;  // for messages
    std::filesystem::path wordLists;
    WordList wordListKind = WordList::SizeGraded;
    std::string wordListPackage;  // the Debian package that installs the list

    bool IsEnglish() const { return code == "en"; }

    static const ContentLanguage& English();
    static const ContentLanguage& Spanish();
    // The languages other than English, each built from the folder of its code when the
    // source folder has one.
    static std::vector<ContentLanguage> Others();
};
