/*
 * Fills the book's list of themes and leads from a tapped theme to its sentences. InitThemeList
 * first works out one font size that suits all names, then adds a filled row for each theme. The
 * button on a row's card passes the theme's name through OnClickBtTheme to the book dialog.
 */
#include "screens/book/theme_panel.h"

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/book/book_dialog.h"
#include "screens/book/book_texts.h"
#include "screens/kit/comfort.h"
#include "screens/kit/theme_badge.h"
#include "screens/kit/widgets.h"

namespace {

template <class T>
T& Widget(engine::GameObject& row, const char* path) {
    // Paths start at the row, as in "ThemeBg/TextRange", and must match what BookView::ThemeRow
    // builds; otherwise this throws with the path.
    engine::GameObject* o = row.FindChild(path);
    T* widget = o != nullptr ? o->GetComponent<T>() : nullptr;
    if (widget == nullptr) {
        throw std::logic_error(std::string("a book row without ") + path);
    }
    return *widget;
}

}  // namespace

// Run this once per panel: it adds rows and removes none, so a second call would list each theme
// again.
void ThemePanel::InitThemeList() {
    const DataManager& data = *DataManager::instance;
    const int count = data.GetBookThemeCount();
    // All names are needed before the first row is made, because the longest one decides the size
    // for every row.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(data.GetBookThemeItem(i).themeName);
    }
    m_nameFontSize = kit::CommonFontSize(names, BookTexts::kNameFontSize,
                                         BookTexts::kNameMinFontSize, BookTexts::kNameWidth);
    for (int i = 0; i < count; ++i) {
        CreateThemeItem(i);
    }
}

// Takes an index from 0 to GetBookThemeCount() - 1 and relies on m_nameFontSize, which is 0 until
// InitThemeList has set it.
void ThemePanel::CreateThemeItem(int nIndex) {
    const DataManager& data = *DataManager::instance;
    const SearchConfig::ThemeItem& theme = data.GetBookThemeItem(nIndex);
    engine::GameObject& row = engine::Instantiate(ThemeItem, m_rowParent.get());
    // The template builds its rows hidden.
    row.SetActive(true);
    const int n = static_cast<int>(theme.LevelList.size());
    const int c = data.GetCompleteSentenceNumberByThemeName(theme.themeName);
    engine::Text& nameText = Widget<engine::Text>(row, "ThemeBg/TextThemeName");
    nameText.SetText(theme.themeName);
    kit::SetFontSize(nameText, m_nameFontSize);
    Widget<engine::Text>(row, "ThemeBg/TextRange").SetText(BookTexts::RangeText(theme));
    kit::ShrinkToFit(Widget<engine::Text>(row, "ThemeBg/TextRange"), BookTexts::kRangeMinFontSize);
    Widget<engine::Image>(row, "ThemeBg/IconBg/ImgIcon")
        .SetSprite(kit::ThemeBadge::SpriteFor(data, theme.themeName));
    Widget<engine::Text>(row, "ThemeBg/ImgLoadingBg/TextPercent")
        .SetText(BookTexts::ProgressText(c, n));
    Widget<engine::Image>(row, "ThemeBg/ImgLoadingBg/ImgLoading")
        .SetFillAmount(BookTexts::ProgressFill(c, n));
    engine::Ref<ThemePanel> self = this;
    // The handler keeps its own copy of the name, so it doesn't depend on the theme reference,
    // which is local to this call.
    const std::string name = theme.themeName;
    Widget<engine::Button>(row, "ThemeBg").AddOnClick([self, name] { self->OnClickBtTheme(name); });
}

void ThemePanel::OnClickBtTheme(const std::string& sThemeName) {
    // Without a book dialog there is nowhere to go, and the tap does nothing.
    if (BookDialog* book = m_book.get()) {
        book->ShowSentencePanel(sThemeName);
    }
}

void ThemePanel::OnShown() {
    // Only the scroll position changes here; the rows keep the progress they were filled with.
    if (engine::ScrollView* scroll = m_scroll.get()) {
        scroll->ScrollTo(0);
    }
}
