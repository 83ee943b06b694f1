#include "cash/preview_texts.h"

namespace cash {

namespace {

using P = TextProperty;

constexpr ControlText<PreviewId> kPreviewTexts[] = {
    {PreviewId::Preview, P::WindowCaption, "Print", "Печать"},
    {PreviewId::cmdClose, P::Caption, "&Close", "&Закрыть"},
    {PreviewId::cmdPrint, P::Caption, "&Print", "&Печать"},
};

} // namespace

std::span<const ControlText<PreviewId>> previewTexts() {
    return kPreviewTexts;
}

QString printerErrorText(int language) {
    // The Russian text ends in a Latin "p": it is shown exactly as written here.
    return language == 0
               ? QStringLiteral("Default Printer Not Found or You Do Not Have Access To This "
                                "Printer! Please, Add Printer")
               : QStringLiteral("Принтер не найден или у Вас нет к нему доступа! Установите принтеp.");
}

QString printerErrorTitle(int language) {
    return language == 0 ? QStringLiteral("Printer") : QStringLiteral("Принтер");
}

} // namespace cash
