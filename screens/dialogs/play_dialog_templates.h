#pragma once

class TemplateManager;

// Fills the slots of the dialogs around play: the settlement
// (AccountDialogTemplate), the challenge failure (ChallengeFailureTemplate)
// and the settings (SettingDialogTemplate).
void InstallPlayDialogTemplates(TemplateManager& templates);
