/*
 * Lays out, draws and drives a strip of tabs in rows. layoutTabs turns the captions, the font, the
 * widget's size and the selection into a rectangle for each tab, and painting, hit testing and
 * tool tips read those rectangles. Whatever changes one of these inputs must therefore run
 * layoutTabs before the next paint. Clicks, arrow keys and access keys all end in setCurrentIndex,
 * which sends currentChanged.
 */
#include "platform/ui/tab_rows.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolTip>
#include <algorithm>

namespace platform {

namespace {

// The room on either side of a caption, and above and below it, as the platform's tabs have.
constexpr int kCaptionPad = 6;
constexpr int kRowPad = 6;

} // namespace

TabRows::TabRows(QWidget* parent) : QWidget(parent) {
    // Focus comes by tabbing, so a click selects a tab without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TabRows::addTab(const QString& text) {
    tabs_.push_back(Tab{});
    const int index = count() - 1;
    setTabText(index, text);
    // The first tab becomes current by itself, so currentChanged(0) goes out before addTab
    // returns.
    if (current_ < 0) setCurrentIndex(index);
    return index;
}

QString TabRows::tabText(int index) const {
    return index >= 0 && index < count() ? tabs_[index].text : QString();
}

void TabRows::setTabText(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    Tab& t = tabs_[index];
    t.text = text;
    // The old access key is released first, or it would stay grabbed under an id that no tab
    // holds.
    if (t.shortcut) releaseShortcut(t.shortcut);
    const QKeySequence key = QKeySequence::mnemonic(text);
    t.shortcut = key.isEmpty() ? 0 : grabShortcut(key);
    layoutTabs();
    updateGeometry();
    update();
}

QString TabRows::tabToolTip(int index) const {
    return index >= 0 && index < count() ? tabs_[index].toolTip : QString();
}

void TabRows::setTabToolTip(int index, const QString& tip) {
    if (index >= 0 && index < count()) tabs_[index].toolTip = tip;
}

void TabRows::setCurrentIndex(int index) {
    // An index off either end leaves the selection as it is, which is what stops the arrow keys at
    // the first and last tab.
    if (index < 0 || index >= count() || index == current_) return;
    current_ = index;
    // The row of the new tab has to move to the bottom, so places change although no width did.
    layoutTabs();
    update();
    emit currentChanged(index);
}

QRect TabRows::tabRect(int index) const {
    return index >= 0 && index < count() ? tabs_[index].rect : QRect();
}

QRect TabRows::tabTextRect(int index) const {
    const QRect r = tabRect(index);
    return r.isNull() ? r : r.adjusted(kCaptionPad, 0, -kCaptionPad, 0);
}

int TabRows::tabAt(QPoint pos) const {
    for (int i = 0; i < count(); ++i)
        if (tabs_[i].rect.contains(pos)) return i;
    return -1;
}

int TabRows::rowCount() const {
    return rows_;
}

int TabRows::naturalWidth(const Tab& tab) const {
    return fontMetrics().size(Qt::TextShowMnemonic, tab.text).width() + 2 * kCaptionPad;
}

int TabRows::rowHeight() const {
    return fontMetrics().height() + kRowPad;
}

void TabRows::layoutTabs() {
    std::vector<std::vector<int>> rows;
    std::vector<int> used;
    const int room = std::max(1, width());
    for (int i = 0; i < count(); ++i) {
        const int w = naturalWidth(tabs_[i]);
        // A row takes at least one tab, so a tab wider than the strip stands alone. With room for
        // 100 pixels, widths of 40, 50 and 30 make the rows 40 + 50 and 30.
        if (rows.empty() || (!rows.back().empty() && used.back() + w > room)) {
            rows.emplace_back();
            used.push_back(0);
        }
        rows.back().push_back(i);
        used.back() += w;
        tabs_[i].row = static_cast<int>(rows.size()) - 1;
    }
    rows_ = static_cast<int>(rows.size());
    const int selected = current_ >= 0 ? tabs_[current_].row : 0;
    const int h = rowHeight();
    // With three rows and row 1 selected, rows 0, 1 and 2 get the positions 1, 2 and 0. Adding
    // rows_ - 1 keeps the left side of the remainder from going negative.
    for (int r = 0; r < rows_; ++r) {
        // The selected tab's row at the bottom; the others in turn from the top.
        const int position = (r - selected + rows_ - 1) % rows_;
        // Measured up from the bottom edge, so the selected row touches it at any height; in a
        // strip too low for its rows the top ones are cut off.
        const int y = height() - (rows_ - position) * h;
        const int n = static_cast<int>(rows[r].size());
        const int spare = rows_ > 1 ? std::max(0, room - used[r]) : 0;
        int x = 0;
        for (int k = 0; k < n; ++k) {
            Tab& t = tabs_[rows[r][k]];
            // The difference of two rounded-down shares gives away the whole spare width: 10
            // pixels over 3 tabs come out as 3, 3 and 4.
            const int w = naturalWidth(t) + spare * (k + 1) / n - spare * k / n;
            t.rect = QRect(x, y, w, h);
            x += w;
        }
    }
}

// Asks for the width that holds all tabs in one row, but for the height of the rows the last
// layout made.
QSize TabRows::sizeHint() const {
    int total = 0;
    for (const Tab& t : tabs_)
        total += naturalWidth(t);
    return QSize(total, rowHeight() * std::max(1, rows_));
}

QSize TabRows::minimumSizeHint() const {
    int widest = 0;
    for (const Tab& t : tabs_)
        widest = std::max(widest, naturalWidth(t));
    return QSize(widest, rowHeight());
}

bool TabRows::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // The event carries the id that grabShortcut returned, which leads back to the tab; an id
        // without a tab goes on to QWidget.
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (int i = 0; i < count(); ++i)
            if (tabs_[i].shortcut == id) {
                setCurrentIndex(i);
                return true;
            }
    } else if (event->type() == QEvent::ToolTip) {
        // Given the tab's rectangle, Qt hides the tip once the mouse leaves that tab.
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = tabAt(help->pos());
        if (i >= 0 && !tabs_[i].toolTip.isEmpty())
            QToolTip::showText(help->globalPos(), tabs_[i].toolTip, this, tabs_[i].rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TabRows::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    base.rect = QRect(0, height() - overlap, width(), overlap);
    base.tabBarRect = rect();
    base.selectedTabRect = tabRect(current_);
    p.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

    const int shift = style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    auto draw = [&](int i) {
        const Tab& t = tabs_[i];
        QStyleOptionTab o;
        o.initFrom(this);
        // initFrom copies the focus and hover state of the whole strip, which would make each tab
        // look focused or hovered.
        o.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        o.shape = QTabBar::RoundedNorth;
        o.rect = t.rect;
        o.tabIndex = i;
        // Neighbours count only within a row, so each row has its own first and last tab for the
        // style to shape.
        const bool first = i == 0 || tabs_[i - 1].row != t.row;
        const bool last = i == count() - 1 || tabs_[i + 1].row != t.row;
        o.position = first && last ? QStyleOptionTab::OnlyOneTab
                     : first       ? QStyleOptionTab::Beginning
                     : last        ? QStyleOptionTab::End
                                   : QStyleOptionTab::Middle;
        if (!first && i - 1 == current_) o.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        if (!last && i + 1 == current_) o.selectedPosition = QStyleOptionTab::NextIsSelected;
        const bool selected = i == current_;
        if (selected) o.state |= QStyle::State_Selected;
        p.drawControl(QStyle::CE_TabBarTabShape, o);
        QRect text = tabTextRect(i);
        if (!selected) text.translate(0, shift);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &o, this)) flags |= Qt::TextHideMnemonic;
        p.drawItemText(text, flags, palette(), isEnabled(), t.text, QPalette::WindowText);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = text;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    };
    // The selected tab is drawn last, because a style may let it overlap its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != current_) draw(i);
    if (current_ >= 0) draw(current_);
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    const int i = tabAt(event->position().toPoint());
    if (i >= 0) setCurrentIndex(i);
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // Moves in tab order across the ends of rows.
        setCurrentIndex(current_ + (event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabRows::resizeEvent(QResizeEvent* event) {
    layoutTabs();
    QWidget::resizeEvent(event);
}

void TabRows::changeEvent(QEvent* event) {
    // A new font or style can change the caption widths and the row height, so the tabs may wrap
    // elsewhere.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        layoutTabs();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace platform
