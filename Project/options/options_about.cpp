// The About page: product name, version and maker line as embossed labels, the fading
// author label, the spinning picture and the two links. Its timers run only while the
// page is shown.
#include "core/run_context.h"
#include "core/shell_services.h"
#include "options/options.h"
#include "options/options_widgets.h"
#include "options/spin_picture.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <cmath>

using options_ui::named;

namespace {

const QString kProduct = QStringLiteral("Tallimo");
const QString kMaker = QStringLiteral("Tallimo developers");
const QColor kDarkBlue(0, 0, 192);

QLabel* embossed(QWidget* frame, const char* name, const QString& family, double points) {
    auto* l = named<QLabel>(frame, name);
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void colour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Centred on x (twips) at top (twips), sized to its text.
void centreAt(QLabel* l, double x, double top) {
    l->adjustSize();
    l->move(platform::twipsToPixels(x) - l->width() / 2, platform::twipsToPixels(top));
}

void underline(QLabel* l, bool on) {
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}

} // namespace

void Options::buildAboutPage() {
    frmAbout = named<QGroupBox>(this, "frmAbout");
    platform::placeTwips(frmAbout, 45, 600, 5280, 3615);
    frmAbout->setMouseTracking(true);
    frmAbout->installEventFilter(this);

    PicNew = named<QLabel>(frmAbout, "PicNew");
    platform::placeTwips(PicNew, 60, 150, 2355, 1365);
    PicNew->setAutoFillBackground(true);
    QPalette grey = PicNew->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    PicNew->setPalette(grey);
    PicAuthor = options::aboutPicture(PicNew->size());
    PicNew->setPixmap(QPixmap::fromImage(PicAuthor));

    Label1 = embossed(frmAbout, "Label1", QStringLiteral("Arial"), 12);
    Label2 = embossed(frmAbout, "Label2", QStringLiteral("Arial"), 12);
    Label3 = embossed(frmAbout, "Label3", QStringLiteral("Arial"), 12);
    lblVer1 = embossed(frmAbout, "lblVer1", QStringLiteral("MS Sans Serif"), 8.25);
    lblVer2 = embossed(frmAbout, "lblVer2", QStringLiteral("MS Sans Serif"), 8.25);
    lblVer3 = embossed(frmAbout, "lblVer3", QStringLiteral("MS Sans Serif"), 8.25);
    lblSPB1 = embossed(frmAbout, "lblSPB1", QStringLiteral("Arial"), 8.25);
    lblSPB2 = embossed(frmAbout, "lblSPB2", QStringLiteral("Arial"), 8.25);
    lblSPB3 = embossed(frmAbout, "lblSPB3", QStringLiteral("Arial"), 8.25);

    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(9.75);
    lblAuthor = named<QLabel>(frmAbout, "lblAuthor");
    lblAuthor->setFont(sans);
    lblAuthor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(lblAuthor, kDarkBlue);
    platform::placeTwips(lblAuthor, 2640, 165, 660, 255);
    lblZev = named<QLabel>(frmAbout, "lblZev");
    lblZev->setFont(sans);
    lblZev->setText(kMaker);
    lblZev->adjustSize();
    lblZev->move(platform::twipsToPixels(3360), platform::twipsToPixels(165));

    lblLetter = named<QLabel>(frmAbout, "lblLetter");
    lblHP = named<QLabel>(frmAbout, "lblHP");
    lblHP->setFont(sans);
    for (QLabel* link : {lblLetter, lblHP}) {
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        colour(link, Qt::blue);
    }
    platform::placeTwips(lblLetter, 585, 1800, 4200, 255);
    platform::placeTwips(lblHP, 1335, 2160, 3000, 255);
    lblHP->setToolTip(homePage());

    tmrPic = new QTimer(this);
    tmrPic->setInterval(20);
    tmr1 = new QTimer(this);
    tmr1->setInterval(1);
    connect(tmrPic, &QTimer::timeout, this, [this] { tmrPic_Timer(); });
    connect(tmr1, &QTimer::timeout, this, [this] { tmr1_Timer(); });
}

void Options::aboutLoad() {
    int offset = 1;
    centreAt(Label1, 3870, 825);
    EmbossLabel(Label1, Label2, Label3, kProduct, 1, Qt::black, offset);
    offset = 1;
    centreAt(lblSPB1, 2662.5, 2880);
    EmbossLabel(lblSPB1, lblSPB2, lblSPB3, kMaker, 2, Qt::black, offset);
    offset = 1;
    centreAt(lblVer1, 3870, 1275);
    EmbossLabel(lblVer1, lblVer2, lblVer3, QStringLiteral("Version: ") + QStringLiteral(TALLIMO_VERSION), 1,
                kDarkBlue, offset);
}

void Options::EmbossLabel(QLabel* main, QLabel* shadow1, QLabel* shadow2, const QString& text, int style,
                          const QColor& color, int& offset) {
    offset = static_cast<int>(std::lround(offset * 20.0)); // points to twips
    const int px = std::max(1, platform::twipsToPixels(offset));
    for (QLabel* l : {main, shadow1, shadow2})
        l->hide();
    const QString caption = text.isEmpty() ? main->text() : text;
    const QPoint centre = main->geometry().center();
    for (QLabel* l : {main, shadow1, shadow2})
        l->setText(caption);
    main->adjustSize();
    main->move(centre.x() - main->width() / 2, main->y());
    colour(main, color);
    for (QLabel* s : {shadow1, shadow2}) {
        s->setFont(main->font());
        s->resize(main->size());
    }
    colour(shadow1, QColor(192, 192, 192));
    colour(shadow2, Qt::white);
    const QPoint at = main->pos(), step(px, px);
    if (style == 1) {
        shadow1->move(at + step);
        shadow2->move(at - step);
    } else if (style == 2) {
        shadow1->move(at - step);
        shadow2->move(at + step);
    }
    for (QLabel* l : {shadow1, shadow2, main})
        l->show();
    main->raise();
}

void Options::startAboutTimers() {
    tmr1->start();
    tmrPic->start();
}

void Options::stopAboutTimers() {
    tmr1->stop();
    tmrPic->stop();
}

void Options::tmrPic_Timer() {
    spinPhase += 0.01;
    if (spinPhase > 1) spinPhase -= 1;
    QImage frame(PicNew->size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(palette().color(QPalette::Window));
    const QColor back = palette().color(QPalette::Window);
    options::SpinPic(frame, PicAuthor, spinPhase, back, back, 1);
    PicNew->setPixmap(QPixmap::fromImage(frame));
}

void Options::tmr1_Timer() {
    colour(lblZev, QColor(std::clamp(r, 0, 255), std::clamp(r + 80, 0, 255), 128));
    r -= 2;
    if (r <= 0) tmr1->stop();
}

QString Options::homePage() const {
    return QUrl::fromLocalFile(ctx_.programDir + QStringLiteral("/README.md")).toString();
}

QString Options::mailLink() const {
    return QStringLiteral("mailto:") + QStringLiteral(TALLIMO_AUTHOR_MAIL) + QStringLiteral("?subject=") +
           kProduct + QStringLiteral(" v.") + QStringLiteral(TALLIMO_VERSION);
}

void Options::lblHP_Click() {
    shellOpen(ctx_, this, homePage());
}

void Options::lblLetter_Click() {
    shellOpen(ctx_, this, mailLink());
}

bool Options::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblHP) lblHP_Click();
        if (watched == lblLetter) lblLetter_Click();
    } else if (event->type() == QEvent::MouseMove) {
        // The link under the pointer is underlined; the bare frame clears both.
        if (watched == lblHP || watched == lblLetter) {
            QLabel* other = watched == lblHP ? lblLetter : lblHP;
            auto* link = static_cast<QLabel*>(watched);
            if (!link->font().underline()) {
                underline(link, true);
                underline(other, false);
            }
            return true; // not passed on to the frame
        }
        if (watched == frmAbout &&
            !frmAbout->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            underline(lblHP, false);
            underline(lblLetter, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Options::setMailCaption() {
    const QString mail = QStringLiteral(TALLIMO_AUTHOR_MAIL);
    lblLetter->setVisible(!mail.isEmpty());
    if (!mail.isEmpty())
        lblLetter->setText(lblLetter->text() + QStringLiteral(" <") + mail + QStringLiteral(">"));
    for (QLabel* link : {lblLetter, lblHP}) {
        link->adjustSize();
        link->move((frmAbout->width() - link->width()) / 2, link->y());
    }
}
