/*
 * Sorts the words into groups by length, deals them out round by round, then filters the dealt
 * list and stops at the cap. Length is counted in UTF-16 units after decoding, so an accented
 * letter doesn't count as two bytes.
 */
#include "play/game/theme_words.h"

#include <cstddef>

#include "board/text_codec.h"

std::vector<std::u16string> ThemeWords::Select(const std::vector<std::string>& wordList, int cap,
                                               int maxLength) {
    struct Group {
        std::size_t length;
        std::vector<std::u16string> words;
        std::size_t next = 0;
    };
    std::vector<Group> groups;
    for (const std::string& text : wordList) {
        std::u16string word = WordGame::TextCodec::FromUtf8(text);
        Group* group = nullptr;
        for (Group& g : groups) {
            if (g.length == word.size()) {
                group = &g;
                break;
            }
        }
        if (group == nullptr) {
            groups.push_back({word.size(), {}});
            // Taken again after the push, which may have moved the groups in memory.
            group = &groups.back();
        }
        group->words.push_back(std::move(word));
    }
    std::vector<std::u16string> dealt;
    // Lengths 3, 3, 5, 4 are dealt as 3, 5, 4, 3. The round that finds every group used up ends
    // the loop.
    for (bool any = true; any;) {
        any = false;
        for (Group& g : groups) {
            if (g.next < g.words.size()) {
                dealt.push_back(g.words[g.next++]);
                any = true;
            }
        }
    }
    std::vector<std::u16string> selected;
    for (const std::u16string& word : dealt) {
        if (static_cast<int>(selected.size()) >= cap) {
            break;
        }
        // Skipped words don't use up places under the cap.
        if (static_cast<int>(word.size()) > maxLength) {
            continue;
        }
        selected.push_back(WordGame::TextCodec::ToUpper(word));
    }
    return selected;
}
