#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {
class Text;
}

// The label that shows the letters linked so far; its width follows its text.
class WordPreview : public engine::Component {
  public:
    std::u16string m_sWord;
    engine::Ref<engine::Text> m_textWord;

    void SetPreviewWord(const std::u16string& sWord);
    void HideWordPreview();

    // The size the label takes when it is first shown; then its width is the
    // text's plus kPadding.
    static constexpr float kStartWidth = 65;
    static constexpr float kHeight = 44;
    static constexpr float kPadding = 40;

  private:
    engine::Routine FitWidth();
};
