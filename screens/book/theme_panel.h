#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/template.h"
#include "platform/ui/scroll_view.h"

class BookDialog;

// The book's theme list: one row per book theme with its collection progress,
// the names of all rows in one size.
class ThemePanel : public engine::Component {
  public:
    // The row template; its rows go beside the hidden row it built first.
    engine::Template ThemeItem;
    engine::Ref<engine::GameObject> m_rowParent;
    engine::Ref<engine::ScrollView> m_scroll;
    engine::Ref<BookDialog> m_book;

    void InitThemeList();
    void CreateThemeItem(int nIndex);
    void OnClickBtTheme(const std::string& sThemeName);
    // The page is shown: its list goes back to the top.
    void OnShown();

  private:
    // One size for every row's theme name, fitting the longest.
    int m_nameFontSize = 0;
};
