#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class ThemePanel;
class SentencePanel;
namespace kit {
class Dialog;
}

// The book of sentences: the list of the book's themes and the page of one
// theme's sentences. It opens on the page of the current theme.
class BookDialog : public engine::Component {
  public:
    engine::Ref<ThemePanel> m_themePanel;
    engine::Ref<SentencePanel> m_sentencePanel;
    engine::Ref<kit::Dialog> m_dialog;

    void InitThemePanel();
    void ShowCurrentSentence();
    void ShowSentencePanel(const std::string& ThemeName);
    void ShowThemePanel();
    void OnClickBtReturn();

    static constexpr const char* kName = "BookDialog";

  protected:
    void Start() override;
};
