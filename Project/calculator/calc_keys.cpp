// The picture keys: hover, pressed and switched-on pictures, the action of each key on
// press or on release, and the return of the other keys to rest. The look fills each
// key's list (1 resting, 2 hover, 3 pressed or on, 4 hover while on); this file only
// chooses among them.
#include "calculator/calc.h"

#include "calculator/calc_context.h"
#include "calculator/key_table.h"
#include "core/window_hub.h"
#include "platform/ui/twips.h"
#include "skin/default_skin.h"

#include <QCoreApplication>
#include <QCursor>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

bool isRegisterKey(KeyId key) {
    return keyRow(key).command == Command::MemorySelect;
}

} // namespace

void Calc::setupKeys() {
    // Images below the text areas: the background, the edge strips, the corner.
    picMain_ = new PictureKey(this);
    picMain_->setGeometry(platform::twipsRect(0, 0, 930, 975));
    PicNiz_ = new PictureKey(this);
    PicNiz_->setGeometry(platform::twipsRect(-225, 5835, 3585, 165));
    PicNiz_->hide();
    picPravo_ = new PictureKey(this);
    picPravo_->setGeometry(platform::twipsRect(1755, 5505, 390, 1500));
    picPravo_->hide();
    Ugol_ = new PictureKey(this, 0, &ImageList3_);
    Ugol_->setGeometry(platform::twipsRect(390, 0, 1140, 240));
    // Their pointer moves rest the lit key and drag the window (setupWindow); the side
    // strip has no handler of its own.
    for (PictureKey* image : {Ugol_, picPravo_, PicNiz_, picMain_})
        image->lower();

    for (const KeyRow& row : kKeyTable) {
        auto* key = new PictureKey(this, row.id, &keyLists_[static_cast<std::size_t>(row.key)]);
        key->setObjectName(QString::fromLatin1(row.name));
        if (row.tip) key->setToolTip(QString::fromUtf8(row.tip));
        keys_[static_cast<std::size_t>(row.key)] = key;
        wireKey(row.key);
    }
    // The built-in keys overlap by a few pixels; lower keys are stacked over upper ones, so
    // that every key's margin falls on its neighbour's margin, never on its face.
    std::array<const KeyRow*, kKeyCount> byPlace;
    for (std::size_t i = 0; i < kKeyCount; ++i)
        byPlace[i] = &kKeyTable[i];
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const KeyRow* a, const KeyRow* b) {
        return std::pair(a->place.top, a->place.left) < std::pair(b->place.top, b->place.left);
    });
    for (const KeyRow* row : byPlace)
        key(row->key)->raise();

    // tmrKeySleep is one-shot in effect: its tick disables it.
    tmrKeySleep_->setInterval(10);
    connect(tmrKeySleep_, &QTimer::timeout, this, &Calc::tmrKeySleep_Timer);
    // The pointer is watched only while a key is lit: only then can its leaving change a picture.
    tmrOffAllEffect_->setInterval(100);
    tmrOffAllEffect_->setCondition([this] { return ctx_.keys.KeyEffectId > 0; });
    connect(tmrOffAllEffect_, &platform::GatedTimer::timeout, this, &Calc::tmrOffAllEffect_Timer);
    tmrOffAllEffect_->start();
}

void Calc::wireKey(KeyId id) {
    PictureKey* k = key(id);
    connect(k, &PictureKey::mouseDown, this,
            [this, id](Qt::MouseButton b, int x, int y) { keyMouseDown(id, b, x, y); });
    connect(k, &PictureKey::mouseUp, this,
            [this, id](Qt::MouseButton b, int x, int y) { keyMouseUp(id, b, x, y); });
    connect(k, &PictureKey::mouseMove, this,
            [this, id](Qt::MouseButtons b, int x, int y) { keyMouseMove(id, b, x, y); });
}

bool Calc::keyIsOn(KeyId id) const {
    if (isRegisterKey(id)) return ctx_.memory.MemoChoice == keyRow(id).code - '0';
    switch (id) {
    case KeyId::PicCash: {
        const QWidget* cash = ctx_.windows ? ctx_.windows->createdCash() : nullptr;
        return cash && cash->isVisible();
    }
    case KeyId::PicTop:
        return ctx_.settings.AlwaysOnTop == -1;
    case KeyId::PicCl:
        return ctx_.settings.BigView != 0;
    default:
        return false;
    }
}

void Calc::offAllPicturesEffect() {
    const int lit = ctx_.keys.KeyEffectId;
    tmrOffAllEffect_->reconsider();
    // A refresh value (no key has one) always rests every key: a look applied twice in a
    // row hands the same value, and the second look's pictures must show all the same.
    if (lit == LastEffectId && !key_refresh::restsEveryKey(lit)) return;
    LastEffectId = static_cast<std::int16_t>(lit);
    for (const KeyRow& row : kKeyTable)
        if (row.id != lit) key(row.key)->showState(keyIsOn(row.key) ? 3 : 1);
}

void Calc::keyMouseMove(KeyId id, Qt::MouseButtons buttons, int x, int y) {
    PictureKey* k = key(id);
    const KeyRow& row = keyRow(id);
    const bool lit = ctx_.keys.KeyEffectId == row.id;
    const int hoverPicture = keyIsOn(id) ? 4 : 2;
    auto claim = [&] {
        ctx_.keys.KeyEffectId = row.id;
        offAllPicturesEffect();
    };
    switch (row.hover) {
    case Hover::A:
    case Hover::A0:
        if (!lit && (row.hover == Hover::A0 || buttons == Qt::NoButton)) k->showState(2);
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
        k->showState(2);
        claim();
        return;
    case Hover::E:
        if (lit || buttons != Qt::NoButton || !k->inside(x, y)) return;
        k->showState(2);
        claim();
        return;
    case Hover::F:
        if (lit || !k->inside(x, y)) return;
        break;
    }
    k->showState(hoverPicture);
    claim();
}

void Calc::keyMouseDown(KeyId id, Qt::MouseButton button, int x, int y) {
    PictureKey* k = key(id);
    const KeyRow& row = keyRow(id);
    if (button != Qt::LeftButton) return;
    if (actsOnPress(row)) {
        k->showState(3);
        ctx_.keys.KeyEffectId = row.id;
        offAllPicturesEffect();
        runCommand(row.command, row.code);
        return;
    }
    if (isRegisterKey(id)) {
        k->showState(4);
        ctx_.keys.KeyEffectId = row.id;
        offAllPicturesEffect();
        return;
    }
    if (id == KeyId::PicRep) {
        k->showState(3);
        return;
    }
    if (id == KeyId::ClearList) {
        k->showState(3);
        runCommand(row.command);
        ctx_.keys.KeyHeld = false;
        return;
    }
    if (!k->inside(x, y)) return;
    switch (row.command) {
    case Command::MemoryAdd:
    case Command::MemorySubtract:
    case Command::MemoryMultiply:
    case Command::MemoryDivide:
    case Command::MemoryClear:
    case Command::MemoryRecall:
        k->showState(3);
        ctx_.keys.KeyEffectId = row.id;
        offAllPicturesEffect();
        return;
    case Command::ToggleCash:
    case Command::ToggleOnTop:
    case Command::ToggleView:
        // the hover look of the state the key is about to enter
        k->showState(keyIsOn(id) ? 2 : 4);
        return;
    default:
        k->showState(3);
    }
}

void Calc::keyMouseUp(KeyId id, Qt::MouseButton button, int x, int y) {
    PictureKey* k = key(id);
    const KeyRow& row = keyRow(id);
    if (actsOnPress(row)) {
        k->showState(2);
        return;
    }
    const bool left = button == Qt::LeftButton;
    const bool hit = left && k->inside(x, y);
    const QPoint at = k->mapToGlobal(QPoint(x / platform::kTwipsPerPixel, y / platform::kTwipsPerPixel));
    switch (row.command) {
    case Command::MemorySelect:
        if (left) runCommand(row.command, row.code);
        return;
    case Command::MemoryAdd:
    case Command::MemorySubtract:
    case Command::MemoryMultiply:
    case Command::MemoryDivide:
    case Command::MemoryClear:
    case Command::MemoryRecall:
        if (!hit) return;
        runCommand(row.command);
        k->showState(2);
        return;
    case Command::Report:
        if (hit) {
            k->showState(2);
            runCommand(row.command);
            ctx_.keys.KeyHeld = false;
        }
        return;
    case Command::ClearTape:
        if (k->inside(x, y)) k->showState(2);
        return;
    case Command::UndoRedo:
        if (hit) {
            runCommand(row.command, row.code);
            if (id == KeyId::picUndo) k->showState(2);
        }
        if (id == KeyId::picRedo) k->showState(2);
        return;
    case Command::ChangeSign:
    case Command::Reciprocal:
    case Command::Square:
    case Command::SquareRoot:
        if (hit) runCommand(row.command);
        k->showState(2);
        return;
    default:
        // close, minimize, the decimal places menu at the pointer and the three switches
        if (hit) runCommand(row.command, row.code, at);
        return;
    }
}

void Calc::tmrKeySleep_Timer() {
    tmrKeySleep_->stop();
    ctx_.keys.KeyHeld = false;
    ctx_.keys.KeyEffectId = key_refresh::AfterKeySleep;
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
    defaultSkin1(*this);
    defaultSkin2(*this);
}
