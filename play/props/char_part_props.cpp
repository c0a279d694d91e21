// CharPart: the three props. Until they are built, a press only says so in the
// log and nothing is spent.
#include "platform/engine/debug_log.h"
#include "play/grid/char_part.h"

void CharPart::OnClickBtHint() {
    engine::Debug::Log("----Hint pressed: props are not built yet----");
}

void CharPart::OnClickBtRemind() {
    engine::Debug::Log("----Remind pressed: props are not built yet----");
}

void CharPart::OnClickBtMagic() {
    engine::Debug::Log("----Magic pressed: props are not built yet----");
}

void CharPart::ResumeHintAndRemind() {}
