/*
 * Holds the fixed settings of each content language in a shared constant object, built on the
 * first call, and lists the languages that are built besides English.
 */
#include "tools/content/content_language.h"

const ContentLanguage& ContentLanguage::English() {
    static const ContentLanguage english{"en", "English", "/usr/share/dict/scowl",
                                         WordList::SizeGraded, "scowl"};
    return english;
}

const ContentLanguage& ContentLanguage::Spanish() {
    static const ContentLanguage spanish{"es", "Spanish", "/usr/share/dict/spanish",
                                         WordList::OneFile, "wspanish"};
    return spanish;
}

std::vector<ContentLanguage> ContentLanguage::Others() {
    return {Spanish()};
}
