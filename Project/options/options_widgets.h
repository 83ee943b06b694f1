#pragma once
// Building the dialog's controls: each is created with its name, so the table of bound
// controls and the text table find it; platform::placeTwips places it within its parent.
#include "platform/ui/twips_place.h"

#include <QWidget>
#include <utility>

namespace options_ui {

template <class T, class... Args> T* named(QWidget* parent, const char* name, Args&&... args) {
    T* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The width in twips of the words-prefix check box in English: 1035 for its caption and 60
// more for the room the indicator's spacing takes here; it still ends short of the box.
inline constexpr double kPrefixCheckWidth = 1095;

// Example labels: the red "Example:" label and the blue example beside it.
void makeExampleCaption(QWidget* label);
void makeExampleText(QWidget* label);

// A text box that selects its whole text whenever it receives the focus.
void selectAllOnFocus(QWidget* box);

} // namespace options_ui
