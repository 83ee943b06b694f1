/*
 * Keeps the preview's controls as a constant table, returned as a span that stays valid for the
 * whole run.
 */
#include "cash/preview_controls.h"

namespace cash {

namespace {

using K = ControlKind;
using P = PreviewId;

// The window's row comes first because the others name it as their parent.
constexpr ControlRow<PreviewId> kPreviewControls[] = {
    {P::Preview, K::Window, "Preview", P::None},
    {P::List, K::ListBox, "List", P::Preview},
    {P::cmbFontSize, K::ComboBox, "cmbFontSize", P::Preview},
    {P::Metka1, K::Label, "Метка1", P::Preview, {}, "Font Size"},
    {P::cmdPrint, K::Button, "cmdPrint", P::Preview},
    {P::cmdClose, K::Button, "cmdClose", P::Preview},
};

} // namespace

std::span<const ControlRow<PreviewId>> previewControls() {
    return kPreviewControls;
}

} // namespace cash
