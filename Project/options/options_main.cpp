// The Main page: animation, start place, language, decimal places, hot key, one copy at a
// time and the two shortcut buttons.
#include "options/options_main.h"

#include "core/app_settings.h"
#include "core/shell_services.h"
#include "options/options_widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Id = OptionsId;

MainPage::MainPage(RunContext& ctx, const OptionsControls& controls)
    : OptionsPage(controls, options::MainPage), ctx_(ctx),
      opbEnglish(controls.get<QRadioButton>(Id::opbEnglish)),
      opbRuss(controls.get<QRadioButton>(Id::opbRuss)), cmbKzn(controls.get<QComboBox>(Id::cmbKzn)),
      cmbHotKey(controls.get<QComboBox>(Id::cmbHotKey)),
      opbHKdefault(controls.get<QRadioButton>(Id::opbHKdefault)),
      opbHKenabled(controls.get<QRadioButton>(Id::opbHKenabled)),
      opbHKdisabled(controls.get<QRadioButton>(Id::opbHKdisabled)),
      cmdLnk(controls.get<QPushButton>(Id::cmdLnk)),
      cmdRemoveLnk(controls.get<QPushButton>(Id::cmdRemoveLnk)) {
    // Each option on a row of its own below its frame's title.
    controls.get<QRadioButton>(Id::opbA1)->setChecked(true);
    controls.get<QRadioButton>(Id::opbSh1)->setChecked(true);
    opbEnglish->setChecked(true);
    controls.get<QLabel>(Id::lblHotKey)->setText(QStringLiteral("Hot Key"));
    cmbHotKey->addItems(
        {QStringLiteral("<<no>>"), QStringLiteral("Num Lock"), QStringLiteral("Scroll Lock")});
    opbHKdefault->setChecked(true);
    for (QPushButton* b : {cmdLnk, cmdRemoveLnk})
        b->setAutoDefault(false);

    connect(opbEnglish, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit languageClicked(0);
    });
    connect(opbRuss, &QRadioButton::toggled, this, [this](bool on) {
        if (on) emit languageClicked(1);
    });
    connect(cmbHotKey, &QComboBox::currentIndexChanged, this, [this] { cmbHotKey_Click(); });
    connect(cmdLnk, &QPushButton::clicked, this, [this] { cmdLnk_Click(); });
    connect(cmdRemoveLnk, &QPushButton::clicked, this, [this] { cmdRemoveLnk_Click(); });
}

void MainPage::cmbHotKey_Click() {
    enableLightOptions(cmbHotKey->currentIndex() != 0);
}

void MainPage::enableLightOptions(bool on) {
    for (QRadioButton* o : {opbHKdefault, opbHKenabled, opbHKdisabled})
        o->setEnabled(on);
}

void MainPage::cmdLnk_Click() {
    cmdLnk->setEnabled(false);
    createShortcuts(ctx_);
    cmdLnk->setEnabled(true);
}

void MainPage::cmdRemoveLnk_Click() {
    cmdRemoveLnk->setEnabled(false);
    removeShortcuts(ctx_);
    cmdRemoveLnk->setEnabled(true);
}

// The list has no handler of its own; it is rebuilt quietly all the same.
void MainPage::refillPlaces() {
    const QSignalBlocker quiet(cmbKzn);
    cmbKzn->clear();
    for (int i = 0; i < FloatPlaces; ++i)
        cmbKzn->addItem(QString::number(i));
}

int MainPage::placesIndex() const {
    return cmbKzn->currentIndex();
}

void MainPage::dropFloatItem() {
    const QSignalBlocker quiet(cmbKzn);
    if (cmbKzn->count() > FloatPlaces) cmbKzn->removeItem(FloatPlaces);
}

void MainPage::addFloatItem(const QString& text, int index) {
    const QSignalBlocker quiet(cmbKzn);
    cmbKzn->addItem(text);
    cmbKzn->setCurrentIndex(index);
}
