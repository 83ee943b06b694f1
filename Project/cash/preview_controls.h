#pragma once
// The print preview's controls: their typed ids and the one table that creates them.
#include "cash/control_rows.h"

#include <span>

namespace cash {

enum class PreviewId : std::uint8_t {
    None,
    Preview,     // the window
    List,        // the report's lines, one item a line
    cmbFontSize, // the font size of List
    Metka1,      // the label "Метка1" that names cmbFontSize
    cmdPrint,    // the default button (Enter)
    cmdClose,    // the cancel button (Esc)
};

// In the order of creation; the layout (Preview::Form_Resize) places every control.
std::span<const ControlRow<PreviewId>> previewControls();

} // namespace cash
