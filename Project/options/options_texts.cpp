// The settings dialog's texts (its tables come with the dialog); for now each step makes
// sure the dialog exists, as the language step relies on.
#include "core/app_context.h"
#include "core/language.h"
#include "options/options.h"

void englishOptions(AppContext& ctx) {
    optionsForm(ctx);
}
void russianOptions(AppContext& ctx) {
    optionsForm(ctx);
}
