// The picture keys: hover, pressed and switched-on pictures, the action of each key on
// press or on release, and the return of the other keys to rest. The look fills each
// key's list (1 resting, 2 hover, 3 pressed or on, 4 hover while on); this file only
// chooses among them.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/calc_state.h"
#include "calculator/key_ids.h"
#include "calculator/tape.h"
#include "core/shell_services.h"
#include "core/tape_report.h"
#include "core/window_hub.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

namespace {

// How a pointer move over the key shows its hover picture.
enum class Hover { A, A0, B, C, D, E, F };

struct KeyDef {
    PictureKey* Calc::*key;
    platform::PictureList Calc::*list;
    int id;
    Hover hover;
    const char* tip; // fixed tool tips (the memory keys); the others come with the language
};

// In the order offAllPicturesEffect walks them.
const KeyDef kKeys[] = {
    {&Calc::picM1, &Calc::imgMemoM1, key_ids::picM1, Hover::C, "Memo I (Alt+1)"},
    {&Calc::picM2, &Calc::imgMemoM2, key_ids::picM2, Hover::C, "Memo II (Alt+2)"},
    {&Calc::picM3, &Calc::imgMemoM3, key_ids::picM3, Hover::C, "Memo III (Alt+3)"},
    {&Calc::picM4, &Calc::imgMemoM4, key_ids::picM4, Hover::C, "Memo IV (Alt+4)"},
    {&Calc::picMemoPlus, &Calc::imgMemoPlus, key_ids::picMemoPlus, Hover::C, "Memory add (Alt + '+')"},
    {&Calc::picMemoMinus, &Calc::imgMemoMinus, key_ids::picMemoMinus, Hover::C, "Memory subtract (Alt+'-')"},
    {&Calc::picMemoUm, &Calc::imgMemoUm, key_ids::picMemoUm, Hover::C, "Memory multiply (Alt+'*')"},
    {&Calc::picMemoDel, &Calc::imgMemoDel, key_ids::picMemoDel, Hover::C, "Memory divide (Alt+'/')"},
    {&Calc::picMemoMC, &Calc::imgMemoMC, key_ids::picMemoMC, Hover::C, "Memory Clear (Alt+Del)"},
    {&Calc::picMemoMR, &Calc::imgMemoMR, key_ids::picMemoMR, Hover::C, "Memory Recall (Alt+Enter)"},
    {&Calc::PicRep, &Calc::imgKRl, key_ids::PicRep, Hover::B, nullptr},
    {&Calc::ClearList, &Calc::imgKCl, key_ids::ClearList, Hover::B, nullptr},
    {&Calc::picExit, &Calc::imgExit, key_ids::picExit, Hover::C, nullptr},
    {&Calc::picMinim, &Calc::imgMinim, key_ids::picMinim, Hover::C, nullptr},
    {&Calc::PicCash, &Calc::imgPicCash, key_ids::PicCash, Hover::B, nullptr},
    {&Calc::picRedo, &Calc::imgPicRedo, key_ids::picRedo, Hover::E, nullptr},
    {&Calc::picUndo, &Calc::imgPicUndo, key_ids::picUndo, Hover::D, nullptr},
    {&Calc::PicKzn, &Calc::imgPicKzn, key_ids::PicKzn, Hover::F, nullptr},
    {&Calc::k0, &Calc::imgK0, key_ids::k0, Hover::A0, nullptr},
    {&Calc::K1, &Calc::imgK1, key_ids::k0 + 1, Hover::A, nullptr},
    {&Calc::K2, &Calc::imgK2, key_ids::k0 + 2, Hover::A, nullptr},
    {&Calc::k3, &Calc::imgK3, key_ids::k0 + 3, Hover::A, nullptr},
    {&Calc::k4, &Calc::imgK4, key_ids::k0 + 4, Hover::A, nullptr},
    {&Calc::k5, &Calc::imgK5, key_ids::k0 + 5, Hover::A, nullptr},
    {&Calc::k6, &Calc::imgK6, key_ids::k0 + 6, Hover::A, nullptr},
    {&Calc::k7, &Calc::imgK7, key_ids::k0 + 7, Hover::A, nullptr},
    {&Calc::k8, &Calc::imgK8, key_ids::k0 + 8, Hover::A, nullptr},
    {&Calc::k9, &Calc::imgK9, key_ids::k0 + 9, Hover::A, nullptr},
    {&Calc::Kzap, &Calc::imgKzap, key_ids::Kzap, Hover::B, nullptr},
    {&Calc::krav, &Calc::imgKrav, key_ids::krav, Hover::A, nullptr},
    {&Calc::kplus, &Calc::imgKplus, key_ids::kplus, Hover::A, nullptr},
    {&Calc::kmin, &Calc::imgKmin, key_ids::kmin, Hover::A, nullptr},
    {&Calc::kum, &Calc::imgKum, key_ids::kum, Hover::B, nullptr},
    {&Calc::kdel, &Calc::imgKdel, key_ids::kdel, Hover::A, nullptr},
    {&Calc::kc, &Calc::imgKc, key_ids::kc, Hover::A, nullptr},
    {&Calc::kce, &Calc::imgKce, key_ids::kce, Hover::A, nullptr},
    {&Calc::Kpr, &Calc::imgKpr, key_ids::Kpr, Hover::A, nullptr},
    {&Calc::Kud, &Calc::imgKud, key_ids::Kud, Hover::A, nullptr},
    {&Calc::PicPlusMin, &Calc::imgPicPlusMin, key_ids::PicPlusMin, Hover::E, nullptr},
    {&Calc::K1x, &Calc::imgK1x, key_ids::K1x, Hover::E, nullptr},
    {&Calc::Kx2, &Calc::imgKx2, key_ids::Kx2, Hover::E, nullptr},
    {&Calc::Ksqr, &Calc::imgKsqr, key_ids::Ksqr, Hover::E, nullptr},
    {&Calc::PicTop, &Calc::imgPicTop, key_ids::PicTop, Hover::F, nullptr},
    {&Calc::PicCl, &Calc::imgPicCl, key_ids::PicCl, Hover::F, nullptr},
};

const KeyDef& keyDef(int id) {
    for (const KeyDef& d : kKeys)
        if (d.id == id) return d;
    return kKeys[0];
}

// Keys of the keypad: they act on the press and hand their code to key_w (0: percent).
int keypadCode(int id) {
    using namespace key_ids;
    if (id >= k0 && id <= k0 + 9) return 48 + (id - k0);
    switch (id) {
    case Kzap:
        return 190;
    case krav:
        return 13;
    case kplus:
        return 107;
    case kmin:
        return 109;
    case kum:
        return 106;
    case kdel:
        return 111;
    case kc:
        return 32;
    case kce:
        return 27;
    case Kud:
        return 8;
    case Kpr:
        return 0;
    default:
        return -1;
    }
}

bool isRegisterKey(int id) {
    return id >= key_ids::picM1 && id <= key_ids::picM4;
}
bool isMemoryKey(int id) {
    return (id >= key_ids::picMemoPlus && id <= key_ids::picMemoMC) || id == key_ids::picMemoMR;
}

// The built-in keys overlap by a few pixels; lower keys are stacked over upper ones, so
// that every key's margin falls on its neighbour's margin, never on its face.
PictureKey* Calc::*const kStackOrder[] = {
    &Calc::picMinim,     &Calc::picExit,   &Calc::picM1,      &Calc::picM3,      &Calc::picMemoPlus,
    &Calc::picMemoMinus, &Calc::picMemoUm, &Calc::picMemoDel, &Calc::picMemoMC,  &Calc::picMemoMR,
    &Calc::picM2,        &Calc::picM4,     &Calc::PicTop,     &Calc::PicCl,      &Calc::PicCash,
    &Calc::PicKzn,       &Calc::PicRep,    &Calc::ClearList,  &Calc::Kpr,        &Calc::Kud,
    &Calc::k7,           &Calc::k8,        &Calc::k9,         &Calc::kdel,       &Calc::picUndo,
    &Calc::Ksqr,         &Calc::k4,        &Calc::k5,         &Calc::k6,         &Calc::kum,
    &Calc::picRedo,      &Calc::Kx2,       &Calc::K1,         &Calc::K2,         &Calc::k3,
    &Calc::kmin,         &Calc::kce,       &Calc::K1x,        &Calc::k0,         &Calc::Kzap,
    &Calc::krav,         &Calc::kplus,     &Calc::kc,         &Calc::PicPlusMin,
};

} // namespace

void Calc::setupKeys() {
    // Images below the text areas: the background, the edge strips, the corner.
    picMain = new PictureKey(this);
    picMain->setGeometry(platform::twipsRect(0, 0, 930, 975));
    PicNiz = new PictureKey(this);
    PicNiz->setGeometry(platform::twipsRect(-225, 5835, 3585, 165));
    PicNiz->hide();
    picPravo = new PictureKey(this);
    picPravo->setGeometry(platform::twipsRect(1755, 5505, 390, 1500));
    picPravo->hide();
    Ugol = new PictureKey(this, 0, &ImageList3);
    Ugol->setGeometry(platform::twipsRect(390, 0, 1140, 240));
    // Their pointer moves rest the lit key and drag the window (setupWindow); the side
    // strip has no handler of its own.
    for (PictureKey* image : {Ugol, picPravo, PicNiz, picMain})
        image->lower();

    for (const KeyDef& d : kKeys) {
        auto* key = new PictureKey(this, d.id, &(this->*d.list));
        this->*d.key = key;
        if (d.tip) key->setToolTip(QString::fromUtf8(d.tip));
        keyWalk_.push_back(key);
        wireKey(key);
    }
    for (auto member : kStackOrder)
        (this->*member)->raise();

    // tmrKeySleep is one-shot in effect: its tick disables it.
    tmrKeySleep->setInterval(10);
    connect(tmrKeySleep, &QTimer::timeout, this, &Calc::tmrKeySleep_Timer);
    tmrOffAllEffect->setInterval(100);
    connect(tmrOffAllEffect, &QTimer::timeout, this, &Calc::tmrOffAllEffect_Timer);
    tmrOffAllEffect->start();
}

void Calc::wireKey(PictureKey* key) {
    connect(key, &PictureKey::mouseDown, this,
            [this, key](Qt::MouseButton b, int x, int y) { keyMouseDown(key, b, x, y); });
    connect(key, &PictureKey::mouseUp, this,
            [this, key](Qt::MouseButton b, int x, int y) { keyMouseUp(key, b, x, y); });
    connect(key, &PictureKey::mouseMove, this,
            [this, key](Qt::MouseButtons b, int x, int y) { keyMouseMove(key, b, x, y); });
}

bool Calc::keyIsOn(const PictureKey* key) {
    const int id = key->id();
    if (isRegisterKey(id)) return ctx_.memory.MemoChoice == id - key_ids::picM1 + 1;
    switch (id) {
    case key_ids::PicCash: {
        const QWidget* cash = ctx_.windows ? ctx_.windows->createdCash() : nullptr;
        return cash && cash->isVisible();
    }
    case key_ids::PicTop:
        return ctx_.settings.AlwaysOnTop == -1;
    case key_ids::PicCl:
        return ctx_.settings.BigView != 0;
    default:
        return false;
    }
}

void Calc::offAllPicturesEffect() {
    const int lit = ctx_.keys.KeyEffectId;
    if (lit == LastEffectId) return;
    LastEffectId = static_cast<std::int16_t>(lit);
    for (PictureKey* key : keyWalk_)
        if (key->id() != lit) key->showState(keyIsOn(key) ? 3 : 1);
}

void Calc::keyMouseMove(PictureKey* key, Qt::MouseButtons buttons, int x, int y) {
    const int id = key->id();
    const bool lit = ctx_.keys.KeyEffectId == id;
    const int hoverPicture = keyIsOn(key) ? 4 : 2;
    auto claim = [&] {
        ctx_.keys.KeyEffectId = id;
        offAllPicturesEffect();
    };
    switch (keyDef(id).hover) {
    case Hover::A:
    case Hover::A0:
        if (!lit && (keyDef(id).hover == Hover::A0 || buttons == Qt::NoButton)) key->showState(2);
        claim();
        return;
    case Hover::B:
        if (lit) return;
        break;
    case Hover::C:
        if (lit || buttons == Qt::LeftButton) return;
        break;
    case Hover::D:
        if (lit || buttons != Qt::NoButton) return;
        key->showState(2);
        claim();
        return;
    case Hover::E:
        if (lit || buttons != Qt::NoButton || !key->inside(x, y)) return;
        key->showState(2);
        claim();
        return;
    case Hover::F:
        if (lit || !key->inside(x, y)) return;
        break;
    }
    key->showState(hoverPicture);
    claim();
}

void Calc::keyMouseDown(PictureKey* key, Qt::MouseButton button, int x, int y) {
    const int id = key->id();
    if (button != Qt::LeftButton) return;
    const int code = keypadCode(id);
    if (code >= 0) {
        key->showState(3);
        ctx_.keys.KeyEffectId = id;
        offAllPicturesEffect();
        if (code == 0)
            kpr_Clicked();
        else
            key_w(code);
        return;
    }
    if (isRegisterKey(id)) {
        key->showState(4);
        ctx_.keys.KeyEffectId = id;
        offAllPicturesEffect();
        return;
    }
    if (id == key_ids::PicRep) {
        key->showState(3);
        return;
    }
    if (id == key_ids::ClearList) {
        key->showState(3);
        clearList();
        ctx_.keys.KeyHeld = false;
        return;
    }
    if (!key->inside(x, y)) return;
    if (isMemoryKey(id)) {
        key->showState(3);
        ctx_.keys.KeyEffectId = id;
        offAllPicturesEffect();
        return;
    }
    switch (id) {
    case key_ids::PicCash:
    case key_ids::PicTop:
    case key_ids::PicCl:
        // the hover look of the state the key is about to enter
        key->showState(keyIsOn(key) ? 2 : 4);
        return;
    default:
        key->showState(3);
    }
}

void Calc::keyMouseUp(PictureKey* key, Qt::MouseButton button, int x, int y) {
    const int id = key->id();
    if (keypadCode(id) >= 0) {
        key->showState(2);
        return;
    }
    const bool left = button == Qt::LeftButton;
    const bool hit = left && key->inside(x, y);
    if (isRegisterKey(id)) {
        if (left) memorySelect(id - key_ids::picM1 + 1);
        return;
    }
    if (isMemoryKey(id)) {
        if (!hit) return;
        switch (id) {
        case key_ids::picMemoPlus:
            memoryAdd(panelNumber());
            break;
        case key_ids::picMemoMinus:
            memorySubtract(panelNumber());
            break;
        case key_ids::picMemoUm:
            memoryMultiply(panelNumber());
            break;
        case key_ids::picMemoDel:
            memoryDivide(panelNumber());
            break;
        case key_ids::picMemoMC:
            memoryClear();
            break;
        default:
            memoryRecall(panelMemoNumber());
            break;
        }
        key->showState(2);
        return;
    }
    switch (id) {
    case key_ids::picExit:
        if (hit) close();
        return;
    case key_ids::picMinim:
        if (hit) minimizeCalc(*this);
        return;
    case key_ids::PicRep:
        if (hit) {
            key->showState(2);
            reportList(ctx_, this, tape().lines());
            ctx_.keys.KeyHeld = false;
        }
        return;
    case key_ids::ClearList:
        if (key->inside(x, y)) key->showState(2);
        return;
    case key_ids::picUndo:
        if (hit) {
            calcState().KeyCode = 37;
            moveUndoRedo();
            key->showState(2);
        }
        return;
    case key_ids::picRedo:
        if (hit) {
            calcState().KeyCode = 39;
            moveUndoRedo();
        }
        key->showState(2);
        return;
    case key_ids::PicPlusMin:
        if (hit) Panel_Plus_Minus();
        key->showState(2);
        return;
    case key_ids::K1x:
    case key_ids::Kx2:
    case key_ids::Ksqr:
        if (hit) {
            // a pending operation is completed first, as the equals key does
            key_w(13);
            if (id == key_ids::K1x)
                reciprocalStep();
            else if (id == key_ids::Kx2)
                squareStep();
            else
                squareRootStep();
        }
        key->showState(2);
        return;
    case key_ids::PicKzn:
        if (hit)
            showKznMenu(key->mapToGlobal(QPoint(x / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel)));
        return;
    case key_ids::PicTop:
        if (hit) PicTop_Clicked();
        return;
    case key_ids::PicCl:
        if (hit) PicCl_Clicked();
        return;
    case key_ids::PicCash:
        if (hit) toggleCashWindow();
        return;
    default:
        return;
    }
}

void Calc::tmrKeySleep_Timer() {
    tmrKeySleep->stop();
    ctx_.keys.KeyHeld = false;
    ctx_.keys.KeyEffectId = key_ids::RefreshAfterKeySleep;
    offAllPicturesEffect();
}

void Calc::tmrOffAllEffect_Timer() {
    // Waiting events first: a key handler may light another key meanwhile.
    QCoreApplication::processEvents();
    if (ctx_.keys.KeyEffectId == 0 || ctx_.keys.KeyHeld) return;
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (p.x() <= 0 || p.y() <= 0 || p.x() >= width() || p.y() >= height()) {
        ctx_.keys.KeyEffectId = 0;
        offAllPicturesEffect();
    }
}

void Calc::defaultLoadSkin() {
    if (ctx_.windows) ctx_.windows->applyBuiltInLook();
}
