#pragma once

class TemplateManager;

// Fills the slots of the props' effects: EffectHint10, the sparkle on each
// hinted letter, and EffectRemind8_1, the ring under each letter of a
// reminded word, and EffectRemind8_2, the glow that flares once along a word
// the Remind button revealed. The props size them to what they mark.
void InstallPropTemplates(TemplateManager& templates);

// How long the glow of a reminded word lasts.
inline constexpr float kRemindFlareSeconds = 0.8f;
