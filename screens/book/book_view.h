#pragma once

#include "platform/engine/template.h"

class TemplateManager;

// The look of the book: a tall kit dialog with the theme list and the
// sentence page in one panel.
class BookView {
  public:
    static engine::Template Template();
    // One row of the theme list, and one sentence row.
    static engine::Template ThemeRow();
    static engine::Template SentenceRow();
};

// Puts the book's templates into their TemplateManager slots.
void InstallBookTemplates(TemplateManager& templates);
