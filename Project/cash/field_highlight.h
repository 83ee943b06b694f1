#pragma once
// The cash window's focus highlight: a field and its caption shown in blue while the field has
// the focus, in the window's colours again when it loses it. Either may be nullptr.
class QLabel;
class QWidget;

namespace cash {

void highlight(QWidget* field, QLabel* caption, bool on);

} // namespace cash
