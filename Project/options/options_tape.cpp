// The Scrollable Tape page: the tape style and its fixed example lists.
#include "options/options_tape.h"

#include "options/option_examples.h"
#include "options/options_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using Id = OptionsId;

// Looks up the ready-made controls and dresses them. The list stays empty until an option is
// toggled or showTapeExample is called.
TapePage::TapePage(const OptionsControls& controls)
    : OptionsPage(controls, options::TapePage),
      opbScrollTapeAll(controls.get<QRadioButton>(Id::opbScrollTapeAll)),
      opbScrollTapeNotSubtotal(controls.get<QRadioButton>(Id::opbScrollTapeNotSubtotal)),
      listScrollTape(controls.get<QListWidget>(Id::listScrollTape)) {
    // Set before the connections below, so it draws no example.
    opbScrollTapeAll->setChecked(true);
    auto* line = controls.get<QFrame>(Id::Frame1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    options_ui::makeExampleCaption(controls.get<QLabel>(Id::lblScrollTapeExample));
    listScrollTape->setFont(QFont(QStringLiteral("Courier New"), 9));
    QPalette p = listScrollTape->palette();
    p.setColor(QPalette::Text, Qt::blue);
    // Gives the list the background colour of menus instead of that of an input field.
    p.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    listScrollTape->setPalette(p);
    // The lines are only an example, so clicking must not highlight them.
    listScrollTape->setSelectionMode(QAbstractItemView::NoSelection);

    connect(opbScrollTapeAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showTapeExampleAll();
    });
    connect(opbScrollTapeNotSubtotal, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showTapeExampleNoSubtotals();
    });
}

// The list is cleared first because addItems appends; otherwise each switch of style would add to
// the old example.
void TapePage::showTapeExampleAll() {
    listScrollTape->clear();
    listScrollTape->addItems(options::tapeExampleAll());
}

void TapePage::showTapeExampleNoSubtotals() {
    listScrollTape->clear();
    listScrollTape->addItems(options::tapeExampleNoSubtotals());
}

// Draws the example for whichever option is checked now. It is needed where no toggled arrives, as
// when an option is set to the state it already has.
void TapePage::showTapeExample() {
    if (opbScrollTapeAll->isChecked())
        showTapeExampleAll();
    else
        showTapeExampleNoSubtotals();
}
