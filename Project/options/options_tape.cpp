// The Scrollable Tape page: the tape style and its fixed example lists.
#include "options/options.h"
#include "options/options_widgets.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using options_ui::named;

void Options::buildTapePage() {
    frmScrollTape = named<QGroupBox>(this, "frmScrollTape");
    platform::placeTwips(frmScrollTape, 90, 720, 5235, 3585);
    opbScrollTapeAll = named<QRadioButton>(frmScrollTape, "opbScrollTapeAll");
    opbScrollTapeNotSubtotal = named<QRadioButton>(frmScrollTape, "opbScrollTapeNotSubtotal");
    opbScrollTapeAll->setChecked(true);
    platform::placeTwips(opbScrollTapeAll, 120, 240, 5000, 240);
    platform::placeTwips(opbScrollTapeNotSubtotal, 120, 495, 5000, 240);
    Frame1 = named<QFrame>(frmScrollTape, "Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    platform::placeTwips(Frame1, 60, 780, 5115, 75);
    lblScrollTapeExample = named<QLabel>(frmScrollTape, "lblScrollTapeExample");
    options_ui::makeExampleCaption(lblScrollTapeExample);
    platform::placeTwips(lblScrollTapeExample, 120, 960, 900, 240);
    listScrollTape = named<QListWidget>(frmScrollTape, "listScrollTape");
    listScrollTape->setFont(QFont(QStringLiteral("Courier New"), 9));
    QPalette p = listScrollTape->palette();
    p.setColor(QPalette::Text, Qt::blue);
    p.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    listScrollTape->setPalette(p);
    listScrollTape->setSelectionMode(QAbstractItemView::NoSelection);
    platform::placeTwips(listScrollTape, 1080, 900, 3975, 2580);

    connect(opbScrollTapeAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showTapeExampleAll();
    });
    connect(opbScrollTapeNotSubtotal, &QRadioButton::toggled, this, [this](bool on) {
        if (on) showTapeExampleNoSubtotals();
    });
}

void Options::showTapeExampleAll() {
    listScrollTape->clear();
    listScrollTape->addItems(options::tapeExampleAll());
}

void Options::showTapeExampleNoSubtotals() {
    listScrollTape->clear();
    listScrollTape->addItems(options::tapeExampleNoSubtotals());
}
