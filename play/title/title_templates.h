#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The views of the title parts: both kinds of title part, one sentence word,
// one sentence line and the trail of a flying word.
class TitleTemplates {
  public:
    static engine::Template NormalTitlePartTemplate();
    static engine::Template ThemeTitlePartTemplate();
    static engine::Template SentenceWordTemplate();
    static engine::Template SentenceLineTemplate();
    static engine::Template EffectTuowei4();
    // One entry of the word list; NormalTitlePart makes its entries from it.
    static engine::Template WordItemTemplate();

    // The panels' sizes, for laying the scene out around them.
    static constexpr float kPanelWidth = 660;
    static constexpr float kNormalPanelHeight = 186;
    static constexpr float kThemePanelHeight = 196;
};

// Puts the title part's templates into their TemplateManager slots.
void InstallTitleTemplates(TemplateManager& templates);
