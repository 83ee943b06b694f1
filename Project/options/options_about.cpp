// The About page: product name, version and maker line as embossed labels, the fading
// author label, the spinning picture and the two links. Its timers run only while the
// page is shown.
#include "options/options_about.h"

#include "core/run_context.h"
#include "core/shell_services.h"
#include "options/options_widgets.h"
#include "options/spin_picture.h"
#include "platform/ui/twips_place.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <cmath>

using Id = OptionsId;

namespace {

// The constructor looks up the page's widgets in the shared control table, styles them and
// installs the event filter; aboutLoad then lays out the three embossed groups. Showing the page
// resets the fade level and starts two timers, one recolouring a label until the level runs out,
// the other redrawing the picture from an unchanged source image. Mouse moves and releases on the
// links arrive through the event filter, which underlines them or opens their targets. Language
// texts must be in place before the mail address is appended.
const QString kProduct = QStringLiteral("Tallimo");
const QString kMaker = QStringLiteral("Tallimo developers");
const QColor kDarkBlue(0, 0, 192);

// A label of an embossed group: bold, centred, drawn over what lies below it.
void embossed(QLabel* l, const QString& family, double points) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
}

// Works on a copy of the label's palette, so the other colour roles stay as they were.
void colour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Centred on x (twips) at top (twips), sized to its text.
void centreAt(QLabel* l, double x, double top) {
    // The size must follow the text first, because the next line halves the width to find the left
    // edge.
    l->adjustSize();
    l->move(platform::twipsToPixels(x) - l->width() / 2, platform::twipsToPixels(top));
}

void underline(QLabel* l, bool on) {
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}

} // namespace

// fadeLevel is held by reference, so the page and the dialog share one level and the owner's int
// must outlive the page.
AboutPage::AboutPage(RunContext& ctx, const OptionsControls& controls, int& fadeLevel)
    : OptionsPage(controls, options::AboutPage), ctx_(ctx), r(fadeLevel), window_(*controls.get(Id::Options)),
      frmAbout(controls.get(Id::frmAbout)), PicNew(controls.get<QLabel>(Id::PicNew)),
      Label1(controls.get<QLabel>(Id::Label1)), Label2(controls.get<QLabel>(Id::Label2)),
      Label3(controls.get<QLabel>(Id::Label3)), lblVer1(controls.get<QLabel>(Id::lblVer1)),
      lblVer2(controls.get<QLabel>(Id::lblVer2)), lblVer3(controls.get<QLabel>(Id::lblVer3)),
      lblSPB1(controls.get<QLabel>(Id::lblSPB1)), lblSPB2(controls.get<QLabel>(Id::lblSPB2)),
      lblSPB3(controls.get<QLabel>(Id::lblSPB3)), lblZev(controls.get<QLabel>(Id::lblZev)),
      lblLetter(controls.get<QLabel>(Id::lblLetter)), lblHP(controls.get<QLabel>(Id::lblHP)),
      tmrPic(controls.get<QTimer>(Id::tmrPic)), tmr1(controls.get<QTimer>(Id::tmr1)) {
    // Without mouse tracking, Qt sends moves only while a button is held, and the underline could
    // not follow a bare pointer.
    frmAbout->setMouseTracking(true);
    frmAbout->installEventFilter(this);

    PicNew->setAutoFillBackground(true);
    QPalette grey = PicNew->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    PicNew->setPalette(grey);
    // The source is made at the label's size here, and tmrPic_Timer draws its frames at that
    // label's current size.
    PicAuthor = options::aboutPicture(PicNew->size());
    PicNew->setPixmap(QPixmap::fromImage(PicAuthor));

    for (QLabel* l : {Label1, Label2, Label3})
        embossed(l, QStringLiteral("Arial"), 12);
    for (QLabel* l : {lblVer1, lblVer2, lblVer3})
        embossed(l, QStringLiteral("MS Sans Serif"), 8.25);
    for (QLabel* l : {lblSPB1, lblSPB2, lblSPB3})
        embossed(l, QStringLiteral("Arial"), 8.25);

    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(9.75);
    auto* lblAuthor = controls.get<QLabel>(Id::lblAuthor);
    lblAuthor->setFont(sans);
    lblAuthor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour(lblAuthor, kDarkBlue);
    lblZev->setFont(sans);
    lblZev->setText(kMaker);
    lblZev->adjustSize();
    lblZev->move(platform::twipsToPixels(3360), platform::twipsToPixels(165));

    lblHP->setFont(sans);
    for (QLabel* link : {lblLetter, lblHP}) {
        link->setAlignment(Qt::AlignCenter);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        colour(link, Qt::blue);
    }
    lblHP->setToolTip(homePage());

    tmrPic->setInterval(20);
    tmr1->setInterval(1);
    connect(tmrPic, &QTimer::timeout, this, [this] { tmrPic_Timer(); });
    connect(tmr1, &QTimer::timeout, this, [this] { tmr1_Timer(); });
}

void AboutPage::aboutLoad() {
    // EmbossLabel overwrites offset with twips, so it is set to 1 again before each group; passing
    // the result on would turn 20 into 400.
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

// Lays the two shadows around the main label, keeping that label's horizontal centre and top while
// the text changes. An empty text keeps the caption already there. With a style other than 1 or 2
// the shadows are not moved.
void AboutPage::EmbossLabel(QLabel* main, QLabel* shadow1, QLabel* shadow2, const QString& text, int style,
                            const QColor& color, int& offset) {
    offset = static_cast<int>(std::lround(offset * 20.0)); // points to twips
    // At least one pixel, so that a small offset still leaves the shadows visible beside the text.
    const int px = std::max(1, platform::twipsToPixels(offset));
    for (QLabel* l : {main, shadow1, shadow2})
        l->hide();
    const QString caption = text.isEmpty() ? main->text() : text;
    // Taken before the new caption resizes the label, so the centre set by centreAt survives a
    // longer or shorter text.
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
    // Style 1 puts grey below right and white above left, which looks raised; style 2 swaps them
    // and looks sunken.
    if (style == 1) {
        shadow1->move(at + step);
        shadow2->move(at - step);
    } else if (style == 2) {
        shadow1->move(at - step);
        shadow2->move(at + step);
    }
    for (QLabel* l : {shadow1, shadow2, main})
        l->show();
    // The labels overlap, so the main one has to lie on top of both shadows.
    main->raise();
}

void AboutPage::shown() {
    // Set before the timers start, so each showing replays the whole fade even if the last one
    // ended at 0.
    r = 150;
    startAboutTimers();
}

void AboutPage::startAboutTimers() {
    tmr1->start();
    tmrPic->start();
}

void AboutPage::stopAboutTimers() {
    tmr1->stop();
    tmrPic->stop();
}

void AboutPage::stopPicture() {
    // The fade timer is left alone and runs on to its own end.
    tmrPic->stop();
}

void AboutPage::tmrPic_Timer() {
    spinPhase += 0.01;
    // Keeps the phase within one turn: 100 steps of 0.01 at 20 ms make a turn of about two
    // seconds.
    if (spinPhase > 1) spinPhase -= 1;
    QImage frame(PicNew->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before the picture is drawn into it.
    frame.fill(window_.palette().color(QPalette::Window));
    const QColor back = window_.palette().color(QPalette::Window);
    options::SpinPic(frame, PicAuthor, spinPhase, back, back, 1);
    PicNew->setPixmap(QPixmap::fromImage(frame));
}

void AboutPage::tmr1_Timer() {
    // From r = 150 the colour starts at (150, 230, 128). After 75 ticks r reaches 0 and the timer
    // stops, the last colour drawn being (2, 82, 128), which stays.
    colour(lblZev, QColor(std::clamp(r, 0, 255), std::clamp(r + 80, 0, 255), 128));
    r -= 2;
    if (r <= 0) tmr1->stop();
}

QString AboutPage::homePage() const {
    // fromLocalFile turns the path into a file URL, escaping characters a URL cannot hold.
    return QUrl::fromLocalFile(ctx_.programDir + QStringLiteral("/README.md")).toString();
}

QString AboutPage::mailLink() const {
    return QStringLiteral("mailto:") + QStringLiteral(TALLIMO_AUTHOR_MAIL) + QStringLiteral("?subject=") +
           kProduct + QStringLiteral(" v.") + QStringLiteral(TALLIMO_VERSION);
}

void AboutPage::lblHP_Click() {
    shellOpen(ctx_, &window_, homePage());
}

void AboutPage::lblLetter_Click() {
    shellOpen(ctx_, &window_, mailLink());
}

bool AboutPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblHP) lblHP_Click();
        if (watched == lblLetter) lblLetter_Click();
    } else if (event->type() == QEvent::MouseMove) {
        // The link under the pointer is underlined; the bare frame clears both.
        if (watched == lblHP || watched == lblLetter) {
            QLabel* other = watched == lblHP ? lblLetter : lblHP;
            auto* link = static_cast<QLabel*>(watched);
            // Moves come in quick succession; the font is changed only when the pointer first
            // enters the link.
            if (!link->font().underline()) {
                underline(link, true);
                underline(other, false);
            }
            return true; // not passed on to the frame
        }
        // Moves over a child can reach the frame too, so childAt makes sure the pointer is over
        // bare frame before the underlines go.
        if (watched == frmAbout &&
            !frmAbout->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            underline(lblHP, false);
            underline(lblLetter, false);
        }
    }
    return OptionsPage::eventFilter(watched, event);
}

void AboutPage::applyTexts(int language) {
    // Must run before setMailCaption, which appends to the text lblLetter holds at that moment;
    // appending twice without new text would show the address twice.
    OptionsPage::applyTexts(language);
    setMailCaption();
}

void AboutPage::setMailCaption() {
    const QString mail = QStringLiteral(TALLIMO_AUTHOR_MAIL);
    lblLetter->setVisible(!mail.isEmpty());
    if (!mail.isEmpty())
        lblLetter->setText(lblLetter->text() + QStringLiteral(" <") + mail + QStringLiteral(">"));
    // The captions may have changed length, so both links are resized and centred across the frame
    // again, keeping their height on the page.
    for (QLabel* link : {lblLetter, lblHP}) {
        link->adjustSize();
        link->move((frmAbout->width() - link->width()) / 2, link->y());
    }
}
