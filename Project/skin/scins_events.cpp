// The skin chooser's events: its keys, the list's clicks, the popup menu and the link
// underlines that follow the pointer.
#include "skin/scins.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace {

int shiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// The Windows key code of the three keys the window answers; 0 for the others.
int keyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_F5:
        return 116;
    case Qt::Key_G:
        return 71;
    case Qt::Key_S:
        return 83;
    default:
        return 0;
    }
}

bool underlined(const QLabel* l) {
    return l->font().underline();
}

void underline(QLabel* l, bool on) {
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}

} // namespace

void Scins::Form_KeyUp(int code, int shift) {
    if (code == 116)
        refresh();
    else if (code == 71 && shift == 4)
        openHomePage();
    else if (code == 83 && shift == 4)
        openMailLink();
}

void Scins::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) Form_KeyUp(keyCode(event->key()), shiftState(event->modifiers()));
    QDialog::keyReleaseEvent(event);
}

bool Scins::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (watched == ListBoxScins) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The window sees the key first, then the list shows the selection's preview.
            if (!key->isAutoRepeat()) Form_KeyUp(keyCode(key->key()), shiftState(key->modifiers()));
            if (ListBoxScins) showPreview();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // Only the left button selects an entry: any other opens the menu at its release and
        // leaves the selection, the preview and the author line as they were.
        if (watched == ListBoxScins->viewport() &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == ListBoxScins->viewport()) {
            if (mouse->button() == Qt::LeftButton)
                showPreview();
            else
                showPopup();
        } else if (watched == picScins && mouse->button() == Qt::RightButton) {
            showPopup();
        } else if (watched == lblWeb && mouse->button() == Qt::LeftButton) {
            openHomePage();
        } else if (watched == lblEMail && mouse->button() == Qt::LeftButton) {
            openMailLink();
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == ListBoxScins->viewport()) {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true; // as a press
            showPreview();
            applySkin();
            close();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == ListBoxScins->viewport()) {
            linkHover(ListBoxScins);
            break;
        }
        // Taken here: passed on, the frame around a link would take the underline off again.
        linkHover(watched);
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Scins::mouseMoveEvent(QMouseEvent* event) {
    linkHover(this);
    QDialog::mouseMoveEvent(event);
}

void Scins::linkHover(QObject* control) {
    if (control == lblWeb) {
        if (!underlined(lblWeb)) underline(lblWeb, true);
    } else if (control == lblEMail) {
        if (underlined(lblWeb)) underline(lblWeb, false);
        if (!underlined(lblEMail)) underline(lblEMail, true);
    } else if (control == frm2) {
        underline(lblEMail, false);
    } else {
        underline(lblWeb, false);
        underline(lblEMail, false);
    }
}

void Scins::showPopup() {
    popupmenuRefresh->popup(QCursor::pos());
}
