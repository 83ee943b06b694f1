/*
 * Steps a number that lives as text in a line edit. The control keeps no value of its own: each
 * step reads the box, adds the delta, clamps the sum and writes it back, so text typed between two
 * clicks counts.
 */
#include "platform/ui/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {

// Stops at the first character that isn't a digit: "12 pcs" gives 12, while "-5" and an empty text
// give 0.
int leadingWhole(const QString& text) {
    int n = 0;
    bool any = false;
    for (QChar c : text.trimmed()) {
        if (c < u'0' || c > u'9') break;
        any = true;
        n = std::min(n * 10 + (c.unicode() - u'0'), 1000000000);
    }
    return any ? n : 0;
}

QToolButton* arrow(QWidget* parent, Qt::ArrowType type) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down repeats clicked, and with it the step.
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}

} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = arrow(this, Qt::UpArrow);
    down_ = arrow(this, Qt::DownArrow);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    // std::clamp needs min_ <= max_, so a maximum below the minimum is raised to it.
    max_ = std::max(min, max);
}

void UpDown::setBuddy(QLineEdit* buddy) {
    // The box is only pointed at, not owned; detach it before it is destroyed.
    buddy_ = buddy;
}

void UpDown::step(int delta) {
    if (!buddy_) return;
    const QString text = buddy_->text();
    const int current = reader_ ? reader_(text) : leadingWhole(text);
    // A number outside the range is pulled in by the same step: with 0 to 100, "250" and an up
    // click give 100.
    const int next = std::clamp(current + delta, min_, max_);
    const QString written = QString::number(next);
    // At a limit the text stays and isn't set again, yet changed is still sent.
    if (buddy_->text() != written) buddy_->setText(written);
    emit changed();
}

} // namespace platform
