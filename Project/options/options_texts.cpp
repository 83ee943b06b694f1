// The settings dialog's texts; their tables come with the dialog's pages.
#include "options/options_texts.h"

#include "options/options.h"

void englishOptions(Options&) {}
void russianOptions(Options&) {}
