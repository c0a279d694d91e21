#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The views of the game scene: the cell and its tile, link lines, and the
// effects of a found word and of the Theme finish.
class PlayTemplates {
  public:
    // A letter cell: its text as first child, a rectangle, a touch area and
    // the tag "Char".
    static engine::Template Cell();
    // The tile drawn under a letter.
    static engine::Template Tile();
    static engine::Template LinkLine();
    static engine::Template WordRight();
    static engine::Template FlyLight();
    static engine::Template OpenBook();
    static engine::Template CloseBook();
    static engine::Template BookLight();
    static engine::Template BookButtonGlow();
};

// Fills the game scene's slots of the template registry.
void InstallPlayTemplates(TemplateManager& templates);
