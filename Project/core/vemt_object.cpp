/*
 * Turns an amount into words by a late-bound call on an automation object and keeps the five unit
 * and point texts as BSTRs between calls. create() has to succeed first, since without an object
 * the call gives empty text. Each call rebuilds the cached texts that differ, passes them by
 * reference and then takes over any pointer the component has replaced.
 */
#include "core/vemt_object.h"

#include "core/app_settings.h"
#include "platform/automation/bstr_text.h"
#include "platform/automation/dispatch_object.h"

#include <array>

using namespace automation;

// The words settings rarely change between calls, so their texts are kept ready in the
// component's form and rebuilt only when they differ.
struct VemtObject::Impl {
    struct Text {
        QString text;
        Bstr bstr = nullptr;
    };

    DispatchObject object;
    std::array<Text, 5> texts;

    ~Impl() {
        for (Text& t : texts)
            bstrFree(t.bstr);
    }

    // The pointer returned still belongs to t, which frees it on the next change of text or in
    // ~Impl().
    Bstr textFor(Text& t, const QString& s) {
        if (!t.bstr || t.text != s) {
            bstrFree(t.bstr);
            t.bstr = toBstr(s);
            t.text = s;
        }
        return t.bstr;
    }
};

VemtObject::VemtObject() : d(std::make_unique<Impl>()) {}
VemtObject::~VemtObject() = default;

bool VemtObject::create(const QString& progId) {
    return succeeded(d->object.create(progId.toStdString()));
}

bool VemtObject::isCreated() const {
    return d->object.isCreated();
}

void VemtObject::release() {
    d->object.release();
}

QString VemtObject::Vemt(double itog, int registr, int lng, const QString& Bancnots, const QString& Bancnot,
                         const QString& Melochs, const QString& Meloch, const QString& decimalPoint,
                         bool allText) const {
    if (!d->object.isCreated()) return {};
    // The component writes the absolute value back into the amount: it gets our copy.
    double amount = itog;
    std::int32_t letterCase = registr;
    std::int32_t language = lng;
    const QString* sources[5] = {&Bancnots, &Bancnot, &Melochs, &Meloch, &decimalPoint};
    Bstr texts[5];
    for (int i = 0; i < 5; ++i)
        texts[i] = d->textFor(d->texts[i], *sources[i]);
    VariantBool fraction = allText ? VariantTrue : VariantFalse;

    // Every argument refers to a local above, so all of these have to outlive the call.
    Variant args[9] = {byRef(amount),   byRef(letterCase), byRef(language), byRef(texts[0]), byRef(texts[1]),
                       byRef(texts[2]), byRef(texts[3]),   byRef(texts[4]), byRef(fraction)};
    Variant result;
    const HResult h = d->object.call(u"Vemt", args, &result);

    // A member may replace an in-out text; the replacement is then ours.
    for (int i = 0; i < 5; ++i) {
        // The key follows the replacement: if "a" came back as "b", the next request for "a"
        // differs and is rebuilt.
        Impl::Text& t = d->texts[i];
        if (texts[i] != t.bstr) {
            t.bstr = texts[i];
            t.text = toQString(texts[i]);
        }
    }
    QString words;
    // A failed call or a result that is no text leaves words empty; the copy comes before
    // variantClear releases the string.
    if (succeeded(h) && result.type == vt::Bstr) words = toQString(result.bstr);
    variantClear(result);
    return words;
}

// Plural goes before singular in both pairs; all are QStrings, so a swap would compile unnoticed.
QString VemtObject::Vemt(double itog, const AppSettings& s) const {
    return Vemt(itog, s.WordsCase, s.UiLanguage, s.UnitPlural, s.UnitSingular, s.SubunitPlural,
                s.SubunitSingular, s.PointWord, s.FractionInWords);
}
