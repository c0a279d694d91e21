/*
 * Switches the book between its list of themes and the sentence page of one theme, with one of the
 * two active at a time. On start it fills the list, then opens the current theme's page or falls
 * back to the list. Both panel refs have to be set before Start, which uses them unchecked.
 */
#include "screens/book/book_dialog.h"

#include "data/data_manager.h"
#include "platform/engine/game_object.h"
#include "screens/book/sentence_panel.h"
#include "screens/book/theme_panel.h"
#include "screens/kit/dialog.h"

void BookDialog::Start() {
    m_themePanel->gameObject().SetActive(false);
    m_sentencePanel->gameObject().SetActive(true);
    // The list is filled here, while its panel is inactive; ShowThemePanel does not fill it again.
    InitThemePanel();
    ShowCurrentSentence();
}

void BookDialog::InitThemePanel() {
    m_themePanel->InitThemeList();
}

void BookDialog::ShowCurrentSentence() {
    const DataManager& data = *DataManager::instance;
    const SearchConfig::ThemeItem* theme =
        data.GetThemeItem(data.m_levelDifficultyTheme, data.m_nThemeId);
    // Without a current theme (nothing chosen yet) the book opens on its list.
    if (theme == nullptr || data.GetBookThemeByName(theme->themeName) == nullptr) {
        ShowThemePanel();
        return;
    }
    ShowSentencePanel(theme->themeName);
}

void BookDialog::ShowSentencePanel(const std::string& ThemeName) {
    m_sentencePanel->InitSentenceList(ThemeName);
    m_sentencePanel->gameObject().SetActive(true);
    m_themePanel->gameObject().SetActive(false);
}

void BookDialog::ShowThemePanel() {
    m_sentencePanel->gameObject().SetActive(false);
    m_themePanel->gameObject().SetActive(true);
    // Called after the activation, so the panel is already active when it runs.
    m_themePanel->OnShown();
}

void BookDialog::OnClickBtReturn() {
    if (kit::Dialog* dialog = m_dialog.get()) {
        dialog->Close();  // it is destroyed at the end of its closing
    }
}
