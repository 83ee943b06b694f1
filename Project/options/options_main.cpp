// The Main page: animation, start place, language, decimal places, hot key, one copy at a
// time and the two shortcut buttons.
#include "core/shell_services.h"
#include "options/options.h"
#include "options/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using options_ui::named;

// Creates the controls without connecting them, so it must run before wireMainPage. Radio buttons
// with the same parent exclude one another, which is why each set of options has a frame of its
// own.
void Options::buildMainPage() {
    // Each option on a row of its own below its frame's title.
    frm4 = named<QGroupBox>(this, "frm4");
    platform::placeTwips(frm4, 90, 720, 1695, 930);
    opbA1 = named<QRadioButton>(frm4, "opbA1");
    opbA2 = named<QRadioButton>(frm4, "opbA2");
    opbA1->setChecked(true);
    platform::placeTwips(opbA1, 120, 240, 1455, 240);
    platform::placeTwips(opbA2, 120, 495, 1455, 240);

    // frm4 ends at 1785 twips, so this frame starts 90 further right; both have the same top and
    // height and read as one row.
    frmShow = named<QGroupBox>(this, "frmShow");
    platform::placeTwips(frmShow, 1875, 720, 3450, 930);
    opbSh1 = named<QRadioButton>(frmShow, "opbSh1");
    opbSh2 = named<QRadioButton>(frmShow, "opbSh2");
    opbSh3 = named<QRadioButton>(frmShow, "opbSh3");
    opbSh1->setChecked(true);
    platform::placeTwips(opbSh1, 120, 225, 3240, 225);
    platform::placeTwips(opbSh2, 120, 450, 3240, 225);
    platform::placeTwips(opbSh3, 120, 675, 3240, 225);

    frm5 = named<QGroupBox>(this, "frm5");
    platform::placeTwips(frm5, 60, 1695, 1725, 735);
    opbEnglish = named<QRadioButton>(frm5, "opbEnglish");
    opbRuss = named<QRadioButton>(frm5, "opbRuss");
    // Checked while wireMainPage has not yet connected the button, so building the page does not
    // set off a language change.
    opbEnglish->setChecked(true);
    platform::placeTwips(opbEnglish, 150, 225, 1455, 225);
    platform::placeTwips(opbRuss, 150, 465, 1455, 225);

    frmKzn = named<QGroupBox>(this, "frmKzn");
    platform::placeTwips(frmKzn, 1875, 1695, 3450, 735);
    // The list of decimal places is left empty here; this method only makes and places the box.
    cmbKzn = named<QComboBox>(frmKzn, "cmbKzn");
    platform::placeTwips(cmbKzn, 120, 300, 3210, 315);

    frmHotKey = named<QGroupBox>(this, "frmHotKey");
    platform::placeTwips(frmHotKey, 90, 2460, 5235, 855);
    lblHotKey = named<QLabel>(frmHotKey, "lblHotKey");
    lblHotKey->setText(QStringLiteral("Hot Key"));
    platform::placeTwips(lblHotKey, 120, 240, 1100, 240);
    cmbHotKey = named<QComboBox>(frmHotKey, "cmbHotKey");
    // The order matters: cmbHotKey_Click takes index 0 as no hot key and any other index as a
    // chosen key.
    cmbHotKey->addItems(
        {QStringLiteral("<<no>>"), QStringLiteral("Num Lock"), QStringLiteral("Scroll Lock")});
    platform::placeTwips(cmbHotKey, 120, 480, 1500, 300);
    opbHKdefault = named<QRadioButton>(frmHotKey, "opbHKdefault");
    opbHKenabled = named<QRadioButton>(frmHotKey, "opbHKenabled");
    opbHKdisabled = named<QRadioButton>(frmHotKey, "opbHKdisabled");
    opbHKdefault->setChecked(true);
    platform::placeTwips(opbHKdefault, 1800, 210, 3360, 210);
    platform::placeTwips(opbHKenabled, 1800, 420, 3360, 210);
    platform::placeTwips(opbHKdisabled, 1800, 630, 3360, 210);

    chkDouble = named<QCheckBox>(this, "chkDouble");
    platform::placeTwips(chkDouble, 90, 3315, 5235, 270);
    cmdLnk = named<QPushButton>(this, "cmdLnk");
    platform::placeTwips(cmdLnk, 90, 3600, 5235, 330);
    cmdRemoveLnk = named<QPushButton>(this, "cmdRemoveLnk");
    platform::placeTwips(cmdRemoveLnk, 90, 3945, 5235, 330);
    // Push buttons in a QDialog are auto-default, so Enter could press one that has the focus;
    // this keeps Enter from creating or removing shortcuts.
    for (QPushButton* b : {cmdLnk, cmdRemoveLnk})
        b->setAutoDefault(false);
}

// The language handlers test `on`, since switching from one language to the other makes both
// buttons emit toggled; without the test each switch would call languageClick twice, once for the
// language being left.
void Options::wireMainPage() {
    connect(opbEnglish, &QRadioButton::toggled, this, [this](bool on) {
        if (on) languageClick(0);
    });
    connect(opbRuss, &QRadioButton::toggled, this, [this](bool on) {
        if (on) languageClick(1);
    });
    // currentIndexChanged also fires when code changes the selection, so filling the dialog
    // updates the light options too. Setting the same index again emits nothing.
    connect(cmbHotKey, &QComboBox::currentIndexChanged, this, [this] { cmbHotKey_Click(); });
    connect(cmdLnk, &QPushButton::clicked, this, [this] { cmdLnk_Click(); });
    connect(cmdRemoveLnk, &QPushButton::clicked, this, [this] { cmdRemoveLnk_Click(); });
}

// The three light options make sense only with a hot key: index 0 disables them, 1 or 2 enables
// them. Which of them is checked does not change.
void Options::cmbHotKey_Click() {
    const bool on = cmbHotKey->currentIndex() != 0;
    for (QRadioButton* o : {opbHKdefault, opbHKenabled, opbHKdisabled})
        o->setEnabled(on);
}

// The button is grey while createShortcuts runs, so it cannot be pressed again if events are
// handled meanwhile. No result is looked at, and the button comes back after a failure as well.
void Options::cmdLnk_Click() {
    cmdLnk->setEnabled(false);
    createShortcuts(ctx_);
    cmdLnk->setEnabled(true);
}

// Works like cmdLnk_Click but greys only its own button; cmdLnk keeps its state during the
// removal.
void Options::cmdRemoveLnk_Click() {
    cmdRemoveLnk->setEnabled(false);
    removeShortcuts(ctx_);
    cmdRemoveLnk->setEnabled(true);
}
