#pragma once

class TemplateManager;

// Fills the slots of the props' effects: EffectHint10, the sparkle on each
// hinted letter, and EffectRemind8_1, the ring under each letter of a
// reminded word. The props size them to the cell they mark.
void InstallPropTemplates(TemplateManager& templates);
