/*
 * Fills the fields the title panels share, sets the panel's place and swaps its chains. The word
 * list and the status list go through the same splitter, so a word and its status share an index
 * as long as neither list has an empty piece in its middle.
 */
#include "play/title/title_part_base.h"

#include <charconv>

#include "platform/engine/transform.h"

void TitlePartBase::Start() {
    SetTransform();
}

void TitlePartBase::SetTransform() {
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, kLocalY, 0});
}

void TitlePartBase::ChangeShortChain() {
    if (auto* chain = longChain.get()) {
        chain->SetActive(false);
    }
    if (auto* chain = shortChain.get()) {
        chain->SetActive(true);
    }
}

// Text after the last separator is a piece too: "CAT;DOG;" and "CAT;DOG" both give CAT and DOG.
// Empty text gives an empty list.
std::vector<std::string> TitlePartBase::SplitList(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto end = text.find(';');
        const auto piece = text.substr(0, end);
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return pieces;
}

void TitlePartBase::SetUI(const std::string& sTitle, const std::string& sSentence,
                          const std::string& sWord, const std::string& sStatus) {
    if (auto* title = m_textTitle.get()) {
        title->SetText(sTitle);
    }
    m_sTitle = sTitle;
    m_sSentence = sSentence;
    for (auto& word : SplitList(sWord)) {
        m_listWord.push_back(std::move(word));
    }
    for (const auto& piece : SplitList(sStatus)) {
        int value = 0;
        // The level flow writes only "0" and "1"; anything else counts as not found.
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Parsing has to reach the end of the piece: "1x" alone would parse as 1, and the pointer
        // check turns it into 0.
        m_listWordStatus.push_back(ec == std::errc{} && ptr == piece.data() + piece.size() ? value
                                                                                           : 0);
    }
}
