#include "skin/skin_loader.h"

#include "calculator/calc.h"
#include "calculator/calc_context.h"

// Until the folder reader lands, a skin folder is drawn in the built-in look; the folder
// stays chosen (SkinPath kept) so that it is still in place once the reader exists.
bool loadSkin1(Calc& calc, const QString& skinFolder, short) {
    const QString folder = skinFolder; // may be SkinPath itself, which the built-in look clears
    calc.defaultLoadSkin();
    calc.context().skin.SkinPath = folder;
    return true;
}

bool loadSkin2(Calc&, const QString&, short) {
    return true;
}

bool loadSkin3(Calc&, const QString&, short) {
    return true;
}
