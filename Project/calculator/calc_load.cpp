// Start-up and shut-down of the calculator window: the load event (loadTwo, then the
// first show) and the close event (shutDown).
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/calc_state.h"
#include "calculator/engine.h"
#include "calculator/lock_light.h"
#include "calculator/tape.h"
#include "core/ini_file.h"
#include "core/shell_services.h"
#include "core/start_rules.h"
#include "core/window_hub.h"
#include "platform/registry/settings_store.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_convert.h"
#include "skin/builtin_art.h"
#include "skin/skin_error.h"
#include "skin/skin_ini.h"
#include "skin/skin_loader.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <limits>

namespace {

// Window sizes used until the look sets its own (twips).
constexpr std::int16_t kPresetSmallHeight = 4310, kPresetSmallWidth = 3665;
constexpr std::int16_t kPresetBigHeight = 6950, kPresetBigWidth = 3665;

// A skin.ini value in pixels: its number, 0 when it reads as none.
double skinNumber(const QString& file, const char* section, const char* key) {
    const QString text =
        iniRead(file, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("0")).trimmed();
    return skin::skinNumber(text).value_or(0); // read as the loader reads it
}

// pixels (the frame added) to a 16-bit twips value by `scale`; 0 when it does not fit.
template <class Scale> std::int16_t skinSize(double pixels, Scale scale) {
    try {
        const auto whole = vb::roundWhole(pixels, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
        if (!whole) return 0;
        const int twips = scale(static_cast<int>(*whole));
        if (twips > std::numeric_limits<std::int16_t>::max() ||
            twips < std::numeric_limits<std::int16_t>::min())
            return 0;
        return static_cast<std::int16_t>(twips);
    } catch (const vb::VbError&) {
        return 0;
    }
}

} // namespace

void Calc::setupLoad() {
    // The start-up's hourglass; the first activation returns the default pointer.
    setCursor(Qt::WaitCursor);
    if (ctx_.windows) ctx_.windows->calcCreated(*this);
}

void Calc::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Queued: the file is written once this paint is on the screen.
    QMetaObject::invokeMethod(
        this, [] { BuiltinArt::keepDrawnArt(); }, Qt::QueuedConnection);
}

void Calc::Form_Load() {
    loadTwo();
    show();
    const AppSettings& s = ctx_.settings;
    if (s.HotKeyLock == 0) return;
    applyLockKeyLight(ctx_, true);
    hotKeyReadings.reset();
    tmrHotKey_->start();
}

void Calc::loadTwo() {
    AppSettings& s = ctx_.settings;
    SkinLook& look = ctx_.skin;
    CalcState& st = calcState();

    // 1. The settings file.
    s.IniPath = iniPathFor(ctx_.programDir);

    // 2. The user's decimal separator: the last character of 0 written with one place that is not
    // a zero digit (the locale's own zero too: Arabic and Persian write 0 as U+0660 / U+06F0).
    const QLocale locale;
    const QString zero = locale.toString(0.0, 'f', 1);
    const QString zeroDigit = locale.zeroDigit();
    for (qsizetype i = zero.size() - 1; i >= 0; --i)
        if (zero[i] != QLatin1Char('0') && QStringView(zero).sliced(i, 1) != zeroDigit) {
            st.DecimalSep = zero[i];
            break;
        }

    // 3. The selected memory register.
    ctx_.memory.MemoChoice =
        MemoryBank::choiceFromText(iniRead(s.IniPath, IniSection::Memo, IniKey::Choice, QStringLiteral("1")));

    // 4. The option values; choosing the cash currency creates the cash window, hidden.
    const platform::SettingsStore store(kSettingsApplication);
    loadAppSettings(store, s);
    tmrAnim_->reconsider(); // the corner animation ticks only while it is on
    // The calculator knows 0 to 5 places and FloatPlaces; anything else reads as the default.
    if (s.DecimalPlaces > FloatPlaces) s.DecimalPlaces = AppSettings{}.DecimalPlaces;
    ctx_.windows->selectCashCurrency(s.CashInDollars ? 0 : 1);

    // 5. The skin folder, and the frame of the window.
    look.SkinPath = iniRead(s.IniPath, IniSection::Skin, IniKey::Path, QString());
    OpredRect();

    // 6. The window sizes of both views and the edge strips.
    look.SmallViewHeight = kPresetSmallHeight;
    look.SmallViewWidth = kPresetSmallWidth;
    look.BigViewHeight = kPresetBigHeight;
    look.BigViewWidth = kPresetBigWidth;
    look.HorizontalStripVisible = 1;
    look.VerticalStripVisible = 0;
    if (!look.SkinPath.isEmpty()) {
        const QString ini = skin::skinIniPath(look.SkinPath);
        if (ini.isEmpty()) {
            // A description file that leads out of its folder is not read here; the loader
            // refuses it with its own error and puts the built-in look in place.
        } else if (fileExists(ini)) {
            const auto y = [this](int v) { return ScalY(v); };
            const auto x = [this](int v) { return ScalX(v); };
            look.SmallViewHeight = skinSize(skinNumber(ini, "FormSize", "SmallHeight") + look.FrameHeight, y);
            look.SmallViewWidth = skinSize(skinNumber(ini, "FormSize", "SmallWidth") + look.FrameWidth, x);
            look.BigViewHeight = skinSize(skinNumber(ini, "FormSize", "BigHeight") + look.FrameHeight, y);
            look.BigViewWidth = skinSize(skinNumber(ini, "FormSize", "BigWidth") + look.FrameWidth, x);
            const auto strip = [&ini](const char* section) {
                const auto whole = vb::roundWhole(skinNumber(ini, section, "Visible"),
                                                  std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max());
                return static_cast<std::int16_t>(whole.value_or(0));
            };
            look.VerticalStripVisible = strip("VerticallyPicture");
            look.HorizontalStripVisible = strip("HorizontalPicture");
        } else {
            skinError(ctx_);
            look.SkinPath.clear();
        }
    }

    // 7. The view.
    const bool big = s.BigView == 1;
    resize(platform::twipsToPixels(big ? look.BigViewWidth : look.SmallViewWidth),
           platform::twipsToPixels(big ? look.BigViewHeight : look.SmallViewHeight));
    if (!big) {
        if (picPravo_ && look.VerticalStripVisible == 1) picPravo_->setVisible(true);
        if (PicNiz_ && look.HorizontalStripVisible == 1) PicNiz_->setVisible(true);
    }

    // 8 to 10. z-order and place by StartPlace; a StartPlace without a rule leaves both alone.
    StartPlaceInput place;
    place.startPlace = s.StartPlace;
    place.width = platform::pixelsToTwips(width());
    place.height = platform::pixelsToTwips(height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        place.screenWidth = platform::pixelsToTwips(screen->geometry().width());
        place.screenHeight = platform::pixelsToTwips(screen->geometry().height());
    }
    place.pointer = QCursor::pos();
    if (s.StartPlace == ShowOnLastPlace) {
        place.xx = readWholeOption(store, OptionKey::XX);
        place.yy = readWholeOption(store, OptionKey::YY);
    }
    if (const auto at = startPlacement(place)) {
        move(*at);
        applyZOrder();
    }

    // 11. The memory registers.
    memoryLoad();

    // 12. A fresh entry.
    cornerAnimation.reset();
    freshEntry();

    // 13. The words line.
    UpdateTextVemt();

    // 14. The look.
    if (!look.SkinPath.isEmpty()) {
        loadSkinStages(*this, look.SkinPath);
    } else {
        defaultLoadSkin();
    }

    // 15. The region.
    transpar();

    // 16. Every key at rest.
    ctx_.keys.KeyEffectId = key_refresh::AfterStart;
    offAllPicturesEffect();

    // 17. The texts; this creates the settings dialog and the preview, hidden.
    ctx_.windows->setLanguage();
}

void Calc::shutDown(bool& cancel) {
    cancel = false;
    if (ctx_.flags.CashShown) {
        applyLockKeyLight(ctx_, false);
        hide();
        cancel = true;
        return;
    }
    shutDownRunning_ = true;
    const AppSettings& s = ctx_.settings;

    // The place of the normal window state, also when it was minimized; the 29 keys go
    // in one write, so the store never holds half a shut-down.
    hide();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    const QPoint place = pos();
    platform::SettingsStore store(kSettingsApplication);
    saveAppSettings(store, s, platform::pixelsToTwips(place.x()), platform::pixelsToTwips(place.y()));

    // TL.INI in one write too, the cash window's state with it: a kill meanwhile leaves
    // the file all old or all new.
    QList<IniValue> ini = {{IniSection::Memo, IniKey::Choice, QString::number(ctx_.memory.MemoChoice)},
                           {IniSection::Skin, IniKey::Path, ctx_.skin.SkinPath}};
    ini += memoryIniValues();
    if (ctx_.windows) ini += ctx_.windows->cashIniValues();
    iniWriteAll(s.IniPath, ini);
    ctx_.vemt.release();

    // The cash window closes; the settings dialog and the preview go.
    if (ctx_.windows) ctx_.windows->closeOtherWindows();

    shutDownRunning_ = false;
    shutDownDone_ = true;
    emit programEnded();
}

void Calc::endSession() {
    if (isShuttingDown()) return;
    // The session is going away: the settings are written even while the cash window is shown.
    ctx_.flags.CashShown = false;
    close();
}

void Calc::closeEvent(QCloseEvent* event) {
    if (isShuttingDown()) {
        event->accept();
        return;
    }
    bool cancel = false;
    shutDown(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void Calc::freshEntry() {
    CalcState& st = calcState();
    st.EntryText = QStringLiteral("0");
    Obnul();
    st.PointTyped = false;
    st.EntryState = EntryTyping;
    writeMarkerLine(TapeMarker::Beginning);
    st.PendingOp = QStringLiteral("0");
    st.KeyOp = QStringLiteral("0");
}
