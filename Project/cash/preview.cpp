#include "cash/preview.h"

#include "cash/preview_texts.h"
#include "core/run_context.h"
#include "core/shell_services.h"
#include "platform/printer/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/font_substitutes.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

namespace {

// Design sizes in twips.
constexpr int kDesignWidth = 4680;
constexpr int kDesignHeight = 5400;
constexpr int kMinWidth = 4800;
constexpr int kMinHeight = 2925;
constexpr int kButtonHeight = 375;
constexpr int kPrintWidth = 1455;
constexpr int kCloseWidth = 1335;
constexpr int kLabelWidth = 750;
constexpr int kComboWidth = 720;

using platform::pixelsToTwips;
using platform::twipsToPixels;

} // namespace

Preview::Preview(RunContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::dialogFont());

    using cash::PreviewId;
    controls_.build(cash::previewControls(), *this);
    List = controls_.get<QListWidget>(PreviewId::List);
    cmbFontSize = controls_.get<QComboBox>(PreviewId::cmbFontSize);
    Metka1 = controls_.get<QLabel>(PreviewId::Metka1);
    cmdPrint = controls_.get<QPushButton>(PreviewId::cmdPrint);
    cmdClose = controls_.get<QPushButton>(PreviewId::cmdClose);

    List->setSortingEnabled(false);
    List->setUniformItemSizes(true);
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::TypeWriter);
    listFont.setPointSizeF(9.75);
    List->setFont(listFont);
    cmbFontSize->setEditable(false);
    cmdPrint->setDefault(true);
    cmdPrint->setEnabled(false);

    connect(cmbFontSize, &QComboBox::currentIndexChanged, this, [this] { cmbFontSize_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));

    // Another window of the program taking the focus makes the next activation one that
    // comes from it; this window's own boxes and popups, and other programs, do not.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus && !ownsWindow(focus)) activatedFromOtherWindow_ = true;
    });
}

bool Preview::ownsWindow(const QWindow* window) const {
    const QWindow* mine = windowHandle();
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == mine) return true;
    return false;
}

Preview::~Preview() = default;

const QStringList& Preview::fontSizes() {
    static const QStringList sizes = {QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("8"),
                                      QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                      QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
                                      QStringLiteral("18"), QStringLiteral("20")};
    return sizes;
}

void Preview::Form_Load() {
    writeTexts(ctx_.settings.UiLanguage);
    {
        const QSignalBlocker filling(cmbFontSize);
        cmbFontSize->clear();
        cmbFontSize->addItems(fontSizes());
        cmbFontSize->setCurrentIndex(-1);
    }
    // Choosing "10" acts as the user's choice: List takes the size and the layout runs.
    cmbFontSize->setCurrentIndex(4);
    Metka1->resize(Metka1->width(), cmbFontSize->height());
    Form_Resize();
}

void Preview::writeTexts(int language) {
    for (const auto& row : cash::previewTexts())
        controls_.write(row, language);
}

void Preview::clearLines() {
    List->clear();
}

void Preview::addLines(const QStringList& lines) {
    List->addItems(lines);
}

QStringList Preview::lines() const {
    QStringList out;
    out.reserve(List->count());
    for (int i = 0; i < List->count(); ++i)
        out << List->item(i)->text();
    return out;
}

void Preview::cmbFontSize_Click() {
    bool ok = false;
    const int points = cmbFontSize->currentText().toInt(&ok);
    if (!ok) return;
    QFont f = List->font();
    f.setPointSizeF(points);
    List->setFont(f);
    Form_Resize();
}

void Preview::checkPrinter() {
    // The printer always follows the system's default printer; taking a font size is the
    // check that there is one and that it can be used.
    cmdPrint->setEnabled(ctx_.printer && ctx_.printer->available() && ctx_.printer->setFontSize(10));
}

bool Preview::printLines() {
    platform::Printer* printer = ctx_.printer;
    if (!printer) return false;
    if (!printer->setFontSize(List->font().pointSizeF())) return false;
    if (!printer->setFontName(List->font().family())) return false;
    for (int i = 0; i < List->count(); ++i)
        if (!printer->printLine(List->item(i)->text())) return false;
    return printer->endDoc();
}

void Preview::cmdPrint_Click() {
    if (!cmdPrint->isEnabled()) return;
    cmdPrint->setEnabled(false);
    cmdClose->setEnabled(false);
    if (!printLines()) {
        // What was sent of this document is dropped; the next print starts a new one.
        if (ctx_.printer) ctx_.printer->abortDoc();
        printerError();
        // Print stays off until the next printer check, at the window's next activation.
        cmdClose->setEnabled(true);
        return;
    }
    cmdPrint->setEnabled(true);
    cmdClose->setEnabled(true);
}

void Preview::printerError() {
    if (!ctx_.dialogs) return;
    const int language = ctx_.settings.UiLanguage;
    ctx_.dialogs->message(this, cash::printerErrorText(language), cash::printerErrorTitle(language),
                          platform::MsgIcon::Critical);
}

void Preview::cmdClose_Click() {
    close();
}

void Preview::Form_Resize() {
    if (isMinimized()) return;
    // W and H are the outer size. Before the window manager has framed the window (and
    // where there is none) the caption it will add is counted on top.
    const int C = pixelsToTwips(captionHeight());
    const QRect frame = frameGeometry();
    const bool framed = frame.height() > height();
    const int extraW = framed ? frame.width() - width() : 0;
    const int extraH = framed ? frame.height() - height() : twipsToPixels(C);
    setMinimumSize(twipsToPixels(kMinWidth) - extraW, twipsToPixels(kMinHeight) - extraH);
    int W = pixelsToTwips(width() + extraW);
    int H = pixelsToTwips(height() + extraH);
    if (W <= kMinWidth || H <= kMinHeight) {
        W = std::max(W, kMinWidth);
        H = std::max(H, kMinHeight);
        const QSize snapped(twipsToPixels(W) - extraW, twipsToPixels(H) - extraH);
        if (snapped != size()) resize(snapped);
    }

    const int listHeight = std::max(0, H - 700 - C);
    List->setGeometry(platform::twipsRect(0, 0, W - 105, listHeight));
    const int buttonTop = listHeight + 140;
    cmdPrint->setGeometry(platform::twipsRect(120, buttonTop, kPrintWidth, kButtonHeight));
    const int closeLeft = W - kCloseWidth - 240;
    cmdClose->setGeometry(platform::twipsRect(closeLeft, buttonTop, kCloseWidth, kButtonHeight));
    const int labelLeft = W / 2 - kLabelWidth;
    Metka1->setGeometry(twipsToPixels(labelLeft), twipsToPixels(buttonTop + 100), twipsToPixels(kLabelWidth),
                        Metka1->height());
    cmbFontSize->setGeometry(twipsToPixels(labelLeft + kLabelWidth), twipsToPixels(buttonTop),
                             twipsToPixels(kComboWidth), cmbFontSize->sizeHint().height());
}

void Preview::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The printer check runs when the window is first activated and each time it is activated
    // from another window of the program; coming back from its own message box or from
    // another program runs none, so Print stays off after a failed print.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && activatedFromOtherWindow_) {
        activatedFromOtherWindow_ = false;
        checkPrinter();
    }
}

void Preview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Preview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button takes Enter itself (Close closes); elsewhere the default button
        // does, which does nothing while it is disabled.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused != cmdPrint) {
            focused->click();
            return;
        }
        if (cmdPrint->isEnabled()) cmdPrint->click();
        return;
    case Qt::Key_Escape:
        cmdClose->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
