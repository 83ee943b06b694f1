#include "cash/preview_texts.h"

namespace cash {

namespace {

using P = TextProperty;

constexpr TextRow kPreviewTexts[] = {
    {"Preview", P::WindowCaption, "Print", "Печать"},
    {"cmdClose", P::Caption, "&Close", "&Закрыть"},
    {"cmdPrint", P::Caption, "&Print", "&Печать"},
};

} // namespace

std::span<const TextRow> previewTexts() {
    return kPreviewTexts;
}

QString printerErrorText(int language) {
    // The Russian text ends in a Latin "p", as the program always showed it.
    return language == 0
               ? QStringLiteral("Default Printer Not Found or You Do Not Have Access To This "
                                "Printer! Please, Add Printer")
               : QStringLiteral("Принтер не найден или у Вас нет к нему доступа! Установите принтеp.");
}

QString printerErrorTitle(int language) {
    return language == 0 ? QStringLiteral("Printer") : QStringLiteral("Принтер");
}

} // namespace cash
