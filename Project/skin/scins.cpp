// The skin chooser's controls, its list, preview and apply, and its lifecycle.
#include "skin/scins.h"

#include "core/run_context.h"
#include "core/shell_services.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/twips.h"
#include "skin/builtin_art.h"
#include "skin/guarded_step.h"
#include "skin/scins_hub.h"
#include "skin/scins_list.h"
#include "skin/skin_paths.h"
#include "skin/skin_picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <cmath>

using platform::twipsRect;

namespace {

// The name on the built-in look's author line.
const char* const kBuiltInAuthor = "Tallimo developers";
// The commented value has red in its lowest byte and blue in its third, the reverse of QColor's
// red, green, blue order, so FF there is the third argument here.
const QColor kLinkBlue(0, 0, 255); // &H00FF0000&

// At 96 dots per inch 8.25 points come to 11 pixels (8.25 * 96 / 72). The labels and the list set
// this font themselves, so the window's dialogFont does not reach them.
QFont arial() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

// The geometry is in twips relative to `parent`, which also owns the label. The text format stays
// on Qt's automatic detection, so a caller showing text from outside has to set PlainText itself.
QLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height) {
    auto* l = new QLabel(text, parent);
    l->setFont(arial());
    l->setGeometry(twipsRect(left, top, width, height));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// "&Get more skins" with its access letter underlined, as a caption shows it.
QString accessText(const QString& caption) {
    // Escaping comes first, so the access mark is looked for as "&amp;", five characters long:
    // "&Get more skins" becomes "&amp;Get more skins" and then "<u>G</u>et more skins". Other
    // markup characters in the caption stay literal.
    QString html = caption.toHtmlEscaped();
    const qsizetype amp = html.indexOf(u'&');
    // The size test demands a letter after the mark; a caption ending in "&" is returned escaped
    // but without an underline. If the first "&" begins another entity, nothing is underlined
    // either.
    if (amp >= 0 && html.mid(amp, 5) == QLatin1String("&amp;") && amp + 5 < html.size())
        html = html.left(amp) + QStringLiteral("<u>") + html.mid(amp + 5, 1) + QStringLiteral("</u>") +
               html.mid(amp + 6);
    return html;
}

// QLabel draws its text in the palette's WindowText role. The palette is copied, changed and set
// back, so the label's other colours are kept.
void setLinkColour(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kLinkBlue);
    l->setPalette(p);
}

// Pixmap and widget sizes come in pixels while the layout and the preview arithmetic use twips;
// sizes pass through here before they are compared.
int twips(int pixels) {
    return pixels * platform::kTwipsPerPixel;
}

} // namespace

// Only builds the controls and the menu. The list is still empty and the calculator untouched
// until Form_Load runs, and `ctx` and `hub` are kept as references, so both must outlive the
// window.
Scins::Scins(RunContext& ctx, ScinsHub& hub, QWidget* parent) : QDialog(parent), ctx_(ctx), hub_(hub) {
    setObjectName(QStringLiteral("Scins"));
    // Closing also schedules the window's deletion, so it must be created with new, and a pointer
    // to it must not be used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Skins"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);
    setFont(platform::dialogFont());
    setFixedSize(platform::twipsToPixels(6810), platform::twipsToPixels(5205));
    setupControls();
    setupMenu();
}

// The controls and the menu are Qt children of the window and go with it, so there is nothing to
// delete by hand.
Scins::~Scins() = default;

// Coordinates are relative to each control's parent: the list, the preview and its area sit in
// frmMain, the buttons and link labels in frm2. The event filter goes on last, when the pointers
// that eventFilter compares are all set.
void Scins::setupControls() {
    frmMain = new QFrame(this);
    frmMain->setObjectName(QStringLiteral("frmMain"));
    frmMain->setFrameShape(QFrame::Box);
    frmMain->setFrameShadow(QFrame::Sunken);
    // The frame shows no caption line, so its box starts at the window's top edge.
    frmMain->setGeometry(twipsRect(15, 0, 6780, 4155));

    ListBoxScins = new QListWidget(frmMain);
    ListBoxScins->setObjectName(QStringLiteral("ListBoxScins"));
    ListBoxScins->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxScins->setFont(arial());
    ListBoxScins->setGeometry(twipsRect(30, 60, 1935, 4050));
    QPalette lp = ListBoxScins->palette();
    lp.setColor(QPalette::Base, Qt::white);
    lp.setColor(QPalette::Text, Qt::black);
    ListBoxScins->setPalette(lp);

    // Never shown: this frame only marks the preview area. Form_Activate takes the greatest
    // picture size from it and fitPreview its position, so moving or resizing it here moves the
    // preview. It shares picScins' parent, which lets its x and y serve for the picture unchanged.
    frm = new QFrame(frmMain);
    frm->setObjectName(QStringLiteral("frm"));
    frm->setGeometry(twipsRect(1980, 75, 4770, 4035));
    frm->hide();

    picScins = new QLabel(frmMain);
    picScins->setObjectName(QStringLiteral("picScins"));
    picScins->setGeometry(twipsRect(0, 0, 3315, 4020));
    picScins->setScaledContents(true);
    picScins->hide();

    // Holds the selected picture at full size and stays hidden; fitPreview reads it from here and
    // shows it in picScins.
    picDDD = new QLabel(this);
    picDDD->setObjectName(QStringLiteral("picDDD"));
    picDDD->hide();

    frm2 = new QFrame(this);
    frm2->setObjectName(QStringLiteral("frm2"));
    frm2->setFrameShape(QFrame::Box);
    frm2->setFrameShadow(QFrame::Sunken);
    frm2->setGeometry(twipsRect(15, 4110, 6780, 1095));

    cmdOK = new QPushButton(QStringLiteral("&OK"), frm2);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(5370, 165, 1275, 375));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), frm2);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(5385, 630, 1275, 375));
    // A focused button takes Enter itself; elsewhere Enter is OK's.
    cmdCancel->setAutoDefault(true);
    // The look goes on before the close, because closing shows the calculator again and it should
    // already wear its new look.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        applySkin();
        close();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });

    lblAuthor = label(frm2, QStringLiteral("Author:"), 105, 270, 540, 210);
    lblAuthor->setObjectName(QStringLiteral("lblAuthor"));
    // The author comes from a skin's own skin.ini, so plain text keeps any tags in it from being
    // taken as formatting.
    lblAuthor->setTextFormat(Qt::PlainText);
    lblAuthor->setFixedWidth(twipsRect(0, 0, 5200, 210).width()); // sizes itself up to the buttons
    lblGetMeMoreSkins = label(frm2, accessText(QStringLiteral("&Get more skins")), 90, 510, 1185, 210);
    lblGetMeMoreSkins->setObjectName(QStringLiteral("lblGetMeMoreSkins"));
    lblWeb = label(frm2, QString(), 1275, 510, 3900, 210);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    lblWeb->setTextFormat(Qt::PlainText);
    lblSendSkin = label(frm2, accessText(QStringLiteral("&Send your skin")), 90, 765, 1185, 210);
    lblSendSkin->setObjectName(QStringLiteral("lblSendSkin"));
    lblEMail = label(frm2, mailAddress(), 1275, 765, 3900, 210);
    lblEMail->setObjectName(QStringLiteral("lblEMail"));
    lblEMail->setTextFormat(Qt::PlainText);
    for (QLabel* link : {lblWeb, lblEMail}) {
        setLinkColour(link);
        link->setCursor(Qt::PointingHandCursor);
    }
    // No address configured: no mail link to offer.
    const bool mail = !mailAddress().isEmpty();
    // The labels are hidden rather than left out, so the event filter and linkHover can use
    // lblEMail without a null test.
    lblSendSkin->setVisible(mail);
    lblEMail->setVisible(mail);

    // Every control reports pointer moves (the link underlines) and the list its clicks.
    setMouseTracking(true);
    // The list's mouse events go to its viewport and its keys to the list itself, so both are
    // watched. Without tracking, moves would arrive only while a button is held.
    for (QWidget* w : std::initializer_list<QWidget*>{frmMain, ListBoxScins, ListBoxScins->viewport(),
                                                      picScins, frm2, cmdOK, cmdCancel, lblAuthor,
                                                      lblGetMeMoreSkins, lblWeb, lblSendSkin, lblEMail}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void Scins::setupMenu() {
    popupmenuRefresh = new QMenu(this);
    popupmenuRefresh->setObjectName(QStringLiteral("popupmenuRefresh"));
    // Takes the member pointer by reference, so one call both adds the entry and fills the field.
    // Entries appear in the order of the calls.
    const auto item = [this](QAction*& action, const char* name, const char* caption) {
        action = popupmenuRefresh->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
    };
    item(mnuRefresh, "mnuRefresh", "&Refresh skin's list");
    item(mnuOpen, "mnuOpen", "&Open skin");
    popupmenuRefresh->addSeparator();
    item(mnuGetMoreSkins, "mnuGetMoreSkins", "&Get more skins");
    item(mnuSendYourSkin, "mnuSendYourSkin", "&Send your skin");
    popupmenuRefresh->addSeparator();
    item(mnuClose, "mnuClose", "&Close");
    mnuSendYourSkin->setVisible(!mailAddress().isEmpty());
    connect(mnuRefresh, &QAction::triggered, this, [this] { refresh(); });
    // Same steps as the OK button, in the same order.
    connect(mnuOpen, &QAction::triggered, this, [this] {
        applySkin();
        close();
    });
    connect(mnuGetMoreSkins, &QAction::triggered, this, [this] { openHomePage(); });
    connect(mnuSendYourSkin, &QAction::triggered, this, [this] { openMailLink(); });
    connect(mnuClose, &QAction::triggered, this, [this] { close(); });
}

// A file URL made from the local path, so spaces and other special characters in the program's
// folder are handled by QUrl and not by hand.
QString Scins::homePage() const {
    return QUrl::fromLocalFile(QDir::cleanPath(ctx_.programDir + QStringLiteral("/README.md"))).toString();
}

// The macro is set by the build and must expand to a string literal, since QStringLiteral accepts
// nothing else.
QString Scins::mailAddress() {
    return QStringLiteral(TALLIMO_AUTHOR_MAIL);
}

void Scins::openHomePage() {
    shellOpen(ctx_, this, homePage());
}

void Scins::openMailLink() {
    // Hiding the link and the menu entry is not enough: Alt+S in Form_KeyUp also leads here, and
    // without this test it would open a mailto link with no recipient.
    if (mailAddress().isEmpty()) return;
    shellOpen(ctx_, this, QStringLiteral("mailto:") + mailAddress() + QStringLiteral("?subject=send_skin"));
}

// Call once, after construction. The timers are stopped before the skins are read, and the window
// is filled and centred while hidden, so it first appears complete.
void Scins::Form_Load() {
    hub_.stopCalcTimers();
    // The path is cut in the middle to fit the label, keeping its start and the file name in
    // sight; the tooltip holds it whole. openHomePage builds the address anew and never reads this
    // shortened text.
    lblWeb->setText(lblWeb->fontMetrics().elidedText(homePage(), Qt::ElideMiddle, lblWeb->width()));
    lblWeb->setToolTip(homePage());
    fillSkinList();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    show();
    // Once: returning from the browser a link opened activates the window again.
    Form_Activate();
}

void Scins::Form_Activate() {
    if (activated_) return;
    activated_ = true;
    hub_.stopCalcTimers();
    // Must precede showPreview, since fitPreview scales to these limits and at zero would shrink a
    // picture to nothing. The area's 4770 x 4035 twips fit a short, whose top is 32767.
    PreviewMaxWidth = static_cast<short>(twips(frm->width()));
    PreviewMaxHeight = static_cast<short>(twips(frm->height()));
    ListBoxScins->setFocus();
    // No handler follows the list's current row, so selecting one in code changes neither picture
    // nor author; showPreview has to be called after it.
    ListBoxScins->setCurrentRow(CurrentSkinIndex);
    showPreview();
}

// Appends to the list without emptying it, so a caller filling it again must clear it first, as
// refresh does. Otherwise the old rows would stay and row k would no longer match SkinFolders[k -
// 1].
void Scins::fillSkinList() {
    CurrentSkinIndex = 0;
    // The list and both buttons are off while the folders are read, since the rows and the two
    // string lists do not match until the loop below ends.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBoxScins, cmdCancel, cmdOK})
        w->setEnabled(false);
    setCursor(Qt::WaitCursor);
    ListBoxScins->addItem(QStringLiteral("<<DEFAULT>>"));
    const scins::SkinList list = scins::listSkins(scins::skinRoots(ctx_.programDir), hub_.skinInUse());
    SkinFolders.clear();
    SkinAuthors.clear();
    for (const scins::SkinEntry& e : list.skins) {
        SkinFolders.append(e.folder);
        SkinAuthors.append(e.author);
        ListBoxScins->addItem(e.title);
    }
    // Rows count from 1 for skins because row 0 is the built-in look, and list.current is counted
    // the same way, so it serves as a row without conversion.
    CurrentSkinIndex = list.current;
    for (QWidget* w : std::initializer_list<QWidget*>{ListBoxScins, cmdCancel, cmdOK})
        w->setEnabled(true);
    unsetCursor();
}

void Scins::refresh() {
    ListBoxScins->clear();
    fillSkinList();
    ListBoxScins->setCurrentRow(CurrentSkinIndex);
    showPreview();
}

// Shows the current row's author and picture without touching the calculator. With no row selected
// it leaves everything as it was.
void Scins::showPreview() {
    const int i = ListBoxScins->currentRow();
    if (i < 0) return;
    if (i == 0) {
        picScins->hide();
        lblAuthor->setText(QStringLiteral("Author: ") + QLatin1String(kBuiltInAuthor));
        // The built-in picture comes from memory, so this branch needs no file and skips the load
        // checks below.
        picDDD->setPixmap(BuiltinArt::instance().imgDefMain.picture(1));
        fitPreview();
        return;
    }
    if (i > SkinFolders.size()) return;
    const QString& folder = SkinFolders[i - 1];
    lblAuthor->setText(QStringLiteral("Author: ") + SkinAuthors[i - 1]);
    const QString name = scins::previewName(folder);
    // A missing or unreadable picture empties the preview rather than keeping the last
    // skin's, which would show under this skin's name.
    picScins->clear();
    picDDD->clear();
    if (name.isEmpty()) return;
    // Hidden until fitPreview shows it again with its new place and size; when no picture can be
    // loaded it simply stays hidden.
    picScins->hide();
    QImage picture;
    skin::guarded([&] { picture = skin::loadSkinPicture(skin::skinFilePath(folder, name)); });
    if (picture.isNull()) return;
    picDDD->setPixmap(QPixmap::fromImage(picture));
    skin::guarded([&] { fitPreview(); });
}

// Expects the picture in picDDD and the limits set by Form_Activate. The scins:: prefix is needed,
// as this member's own name hides the free function that does the arithmetic.
void Scins::fitPreview() {
    const QPixmap picture = picDDD->pixmap();
    const scins::PreviewPlace p =
        scins::fitPreview(twips(picture.width()), twips(picture.height()), twips(frm->x()), twips(frm->y()),
                          PreviewMaxWidth, PreviewMaxHeight);
    // Scaling is on only for a picture too large for the area; a smaller one is drawn pixel for
    // pixel.
    picScins->setScaledContents(p.stretch);
    picScins->setGeometry(twipsRect(p.left, p.top, p.width, p.height));
    picScins->setPixmap(picture);
    picScins->show();
}

// Row 0 passes an empty folder, which means the built-in look; with three skins, row 3 passes
// SkinFolders[2]. The window stays open, so callers close it themselves.
void Scins::applySkin() {
    const int i = ListBoxScins->currentRow();
    if (i < 0 || i > SkinFolders.size()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hub_.applyLook(i == 0 ? QString() : SkinFolders[i - 1]);
    // The skin error gives the pointer back itself before its message.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Esc arrives here. Going through close() makes closeEvent run, and with it closingStep; merely
// hiding the dialog would leave the calculator hidden and its timers stopped.
void Scins::reject() {
    close();
}

void Scins::closeEvent(QCloseEvent* event) {
    // Not QDialog's own: it would reject, and rejecting closes.
    closingStep();
    event->accept();
}

// The flag lets this run once per window, so a second close event before the deletion takes effect
// does not show the windows and start the timers again.
void Scins::closingStep() {
    if (closed_) return;
    closed_ = true;
    // The hot-key poll, the animation and the hover clean-up run again; showing the
    // calculator gives the lock-key light its shown state.
    hub_.showWindowsAgain();
}
