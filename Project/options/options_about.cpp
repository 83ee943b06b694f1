// The About page: product name, version and maker line, the author label, the two links
// and the page's two timers, which run only while the page is shown.
#include "core/app_context.h"
#include "core/shell_services.h"
#include "options/options.h"
#include "options/options_widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

using options_ui::named;
using options_ui::place;

void Options::buildAboutPage() {
    frmAbout = named<QGroupBox>(this, "frmAbout");
    place(frmAbout, 45, 600, 5280, 3615);
    lblAuthor = named<QLabel>(frmAbout, "lblAuthor");
    place(lblAuthor, 2640, 165, 660, 240);
    lblLetter = named<QLabel>(frmAbout, "lblLetter");
    place(lblLetter, 585, 1800, 4200, 240);
    lblHP = named<QLabel>(frmAbout, "lblHP");
    place(lblHP, 1335, 2160, 3000, 240);
    tmrPic = new QTimer(this);
    tmrPic->setInterval(20);
    tmr1 = new QTimer(this);
    tmr1->setInterval(1);
}

void Options::aboutLoad() {}

void Options::startAboutTimers() {
    tmr1->start();
    tmrPic->start();
}

void Options::stopAboutTimers() {
    tmr1->stop();
    tmrPic->stop();
}

void Options::setMailCaption() {
    const QString mail = QStringLiteral(TALLIMO_AUTHOR_MAIL);
    lblLetter->setVisible(!mail.isEmpty());
    if (!mail.isEmpty())
        lblLetter->setText(lblLetter->text() + QStringLiteral(" <") + mail + QStringLiteral(">"));
}
