/*
 * Fills the book's page for one theme: the header with name, range and progress, then one row for
 * each sentence, the completed ones moved to the front. Rows are kept in m_listItem and reused
 * from theme to theme, so each call must reset whatever the last theme left in them. The row
 * template, the row parent and the header must be set before the first call.
 */
#include "screens/book/sentence_panel.h"

#include "data/data_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/book/book_texts.h"
#include "screens/kit/comfort.h"
#include "screens/kit/widgets.h"

namespace {

template <class T>
T& Widget(engine::GameObject& parent, const char* path) {
    // A missing child and a child without the component are treated alike: both throw with the
    // path, so a page that no longer matches BookView shows up at once.
    engine::GameObject* o = parent.FindChild(path);
    T* widget = o != nullptr ? o->GetComponent<T>() : nullptr;
    if (widget == nullptr) {
        throw std::logic_error(std::string("a book page without ") + path);
    }
    return *widget;
}

void SetAlpha(engine::Text& text, float alpha) {
    engine::Color c = text.color();
    c.a = alpha;
    text.SetColor(c);
}

}  // namespace

void SentencePanel::InitSentenceList(const std::string& sThemeName) {
    const DataManager& data = *DataManager::instance;
    const SearchConfig::ThemeItem* theme = data.GetBookThemeByName(sThemeName);
    if (theme == nullptr) {
        return;  // a map theme without a book theme of its name: nothing to show
    }
    const auto n = theme->LevelList.size();
    const int c = data.GetCompleteSentenceNumberByThemeName(sThemeName);

    engine::GameObject& header = *BtToTheme;
    engine::Text& themeName = Widget<engine::Text>(header, "TextThemeName");
    // The header is shared by all themes, and a long name may have shrunk its font. The full size
    // is put back before fitting, or a short name would keep the small one.
    kit::SetFontSize(themeName, BookTexts::kPageNameFontSize);
    themeName.SetText(sThemeName);
    kit::ShrinkToFit(themeName, BookTexts::kNameMinFontSize);
    engine::Text& range = Widget<engine::Text>(header, "TextRange");
    kit::SetFontSize(range, BookTexts::kRangeFontSize);
    range.SetText(BookTexts::RangeText(*theme));
    kit::ShrinkToFit(range, BookTexts::kRangeMinFontSize);
    Widget<engine::Text>(header, "ImgLoadingBg/TextPercent")
        .SetText(BookTexts::ProgressText(c, static_cast<int>(n)));
    Widget<engine::Image>(header, "ImgLoadingBg/ImgLoading")
        .SetFillAmount(BookTexts::ProgressFill(c, static_cast<int>(n)));

    // Rows are added but never removed. After a theme of 30 sentences, one of 12 uses the first 12
    // rows and hides the other 18.
    while (m_listItem.size() < n) {
        m_listItem.emplace_back(&engine::Instantiate(SentenceItem, m_rowParent.get()));
    }
    for (std::size_t i = 0; i < m_listItem.size(); ++i) {
        engine::GameObject& row = *m_listItem[i];
        if (i >= n) {
            row.SetActive(false);
            continue;
        }
        const SearchConfig::LevelItem& level = theme->LevelList[i];
        row.SetActive(true);
        engine::Text& sentence = Widget<engine::Text>(row, "TextSentence");
        engine::Text& more = Widget<engine::Text>(row, "TextSentence/More");
        // The break is measured at the row's own font size and must use the width the text was
        // built with.
        const auto [first, rest] =
            kit::BreakLine(level.sentence, sentence.fontSize(), kSentenceWidth);
        // A sentence too long for one line goes on in the line under it.
        sentence.SetText(rest.empty() ? level.sentence : first);
        // An empty rest is written too, so that a reused row drops the second line of its former
        // sentence.
        more.SetText(rest);
        engine::Text& name = Widget<engine::Text>(row, "TextName");
        name.SetText(BookTexts::LevelName(theme->themeName, level.titleName));
        const bool complete = data.IsSentenceComplete(level.sentenceID);
        row.SetTag(complete ? kComplete : kUndone);
        const float alpha = complete ? 1.0f : kUndoneAlpha;
        SetAlpha(sentence, alpha);
        SetAlpha(more, alpha);
        SetAlpha(name, alpha);
        // Index 0 belongs to the hidden row, hence the + 1. This also undoes the order the last
        // theme left behind.
        row.SetSiblingIndex(static_cast<int>(i) + 1);
    }
    int k = 1;
    // Moves the completed rows forward without changing their order: of A, B, C, D with B and D
    // complete, the list shows B, D, A, C. Hidden rows may still carry an old tag, so only active
    // ones count. m_listItem itself keeps the order of LevelList.
    for (const auto& rowRef : m_listItem) {
        engine::GameObject& row = *rowRef;
        if (row.activeSelf() && row.CompareTag(kComplete)) {
            row.SetSiblingIndex(k++);
        }
    }
    if (engine::ScrollView* scroll = m_scroll.get()) {
        scroll->ScrollTo(0);
    }
}
