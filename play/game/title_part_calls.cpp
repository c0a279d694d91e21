#include "play/game/title_part_calls.h"

#include "platform/engine/debug_log.h"
#include "play/title/title_part_base.h"

// The kinds of title part are not built yet: what they would be told goes to
// the log.
void TitlePartCalls::SetUI(TitlePartBase& /*title*/, const std::string& sTitle,
                           const std::string& /*sSentence*/, const std::string& sWord,
                           const std::string& sStatus) {
    engine::Debug::Log("----TitlePart SetUI " + sTitle + " " + sWord + " " + sStatus + "----");
}

void TitlePartCalls::CollectWord(TitlePartBase& /*title*/, const std::string& sWord) {
    engine::Debug::Log("----TitlePart CollectWord " + sWord + "----");
}

float TitlePartCalls::StopCountdown(TitlePartBase& /*title*/) {
    return 0;
}

engine::GameObject* TitlePartCalls::SentenceNode(TitlePartBase& /*title*/) {
    return nullptr;
}

void TitlePartCalls::FlyWord(TitlePartBase& /*title*/, const std::string& sWord,
                             engine::Vector3 /*from*/, const engine::Sprite& /*spr*/) {
    engine::Debug::Log("----TitlePart FlyWord " + sWord + "----");
}
