#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The look of the head bar: the return or settings button at the top left,
// the level in the middle and the gold chip at the top right.
class HeadNodeView {
  public:
    static engine::Template Make();
};

// Fills HeadNodeTemplate.
void InstallHeadBarTemplates(TemplateManager& templates);
