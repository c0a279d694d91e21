#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/template.h"
#include "platform/ui/scroll_view.h"

// The book's page of one theme: all its sentences, the collected ones first
// and at full strength, the others faded.
class SentencePanel : public engine::Component {
  public:
    // The row template; its rows go beside the hidden row it built first.
    engine::Template SentenceItem;
    engine::Ref<engine::GameObject> BtToTheme;
    std::vector<engine::Ref<engine::GameObject>> m_listItem;
    engine::Ref<engine::GameObject> m_rowParent;
    engine::Ref<engine::ScrollView> m_scroll;

    void InitSentenceList(const std::string& sThemeName);

    static constexpr const char* kComplete = "Complete";
    static constexpr const char* kUndone = "Undone";
    // The faded strength of a sentence not yet collected: faint enough to
    // tell apart, strong enough to read (4.5:1 on its card).
    static constexpr float kUndoneAlpha = 0.85f;
    static constexpr int kSentenceFontSize = 26;
    static constexpr float kSentenceWidth = 540;
};
