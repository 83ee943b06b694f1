/*
 * Converts a value in two steps. changeType empties the result and follows a by-reference source
 * to its value through dereference, then convertValue picks the work by target type. Numeric
 * targets read the source through numberOf, and the integer ones add rounding and a range check in
 * wholeOf. An object is first asked for its default property, and the answer goes through
 * convertValue again. Failures travel back as result codes to changeType, which clears whatever
 * was half written.
 */
#include "platform/automation/variant_convert.h"

#include "platform/automation/bstr_text.h"

#include "platform/vb/number_text.h"

#include <QString>
#include <cmath>

namespace automation {
namespace {

constexpr int kMaxDefaultDepth = 4; // objects whose default property is an object again

// What a by-value source holds, as a double; hr::Ok or the failure.
HResult numberOf(const Variant& in, double& value) {
    switch (in.type) {
    case vt::Empty:
        value = 0;
        return hr::Ok;
    case vt::I2:
        value = in.i2;
        return hr::Ok;
    case vt::I4:
        value = in.i4;
        return hr::Ok;
    case vt::R8:
        value = in.r8;
        return hr::Ok;
    case vt::Bool:
        // True counts as -1, so it becomes -1 as a vt::I4 and -1.0 as a vt::R8.
        value = in.boolean ? -1 : 0;
        return hr::Ok;
    case vt::Bstr: {
        bool ok = false;
        value = vb::numberValue(toQString(in.bstr), vb::NumberFormat::user(), &ok);
        return ok ? hr::Ok : hr::TypeMismatch;
    }
    default:
        return hr::TypeMismatch;
    }
}

// Whole numbers round half to even, as the automation rules do.
HResult wholeOf(const Variant& in, double lowest, double highest, double& value) {
    double v = 0;
    if (const HResult h = numberOf(in, v); failed(h)) return h;
    // 2.5 becomes 2 and 3.5 becomes 4; the other source types are whole already.
    if (in.type == vt::R8 || in.type == vt::Bstr) v = std::nearbyint(v); // the default mode: to even
    // Checked after rounding: for vt::I2, 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and overflows. The negated form also refuses NaN, which fails both comparisons.
    if (!(v >= lowest && v <= highest)) return hr::Overflow;
    value = v;
    return hr::Ok;
}

HResult convertValue(Variant& out, const Variant& in, VarType target, int depth) {
    if (in.type == vt::Dispatch && target != vt::Dispatch && target != vt::Variant) {
        // changeType starts at depth 0, so a chain of four objects is still followed and a fifth
        // is refused. Without the limit, an object whose default property is itself would recurse
        // forever.
        if (!in.dispatch || depth >= kMaxDefaultDepth) return hr::TypeMismatch;
        Variant value;
        DispParams none;
        const HResult got = in.dispatch->Invoke(DispIdValue, IID_NULL, 0, dispatch::PropertyGet, &none,
                                                &value, nullptr, nullptr);
        // Whatever error the property read gives, the caller sees only a type mismatch.
        if (failed(got)) {
            variantClear(value);
            return hr::TypeMismatch;
        }
        // `out` never borrows from `value`: a string is built anew, so `value` can be released
        // straight after.
        const HResult h = convertValue(out, value, target, depth + 1);
        variantClear(value);
        return h;
    }

    switch (target) {
    case vt::R8: {
        double v = 0;
        if (const HResult h = numberOf(in, v); failed(h)) return h;
        out.type = vt::R8;
        out.r8 = v;
        return hr::Ok;
    }
    case vt::I4: {
        double v = 0;
        if (const HResult h = wholeOf(in, -2147483648.0, 2147483647.0, v); failed(h)) return h;
        out.type = vt::I4;
        out.i4 = std::int32_t(v);
        return hr::Ok;
    }
    case vt::I2: {
        double v = 0;
        if (const HResult h = wholeOf(in, -32768.0, 32767.0, v); failed(h)) return h;
        out.type = vt::I2;
        out.i2 = std::int16_t(v);
        return hr::Ok;
    }
    case vt::Bool: {
        double v = 0;
        // The words are tried first, in any case and with surrounding blanks; "False" leaves v at
        // 0. Other text has to read as a number.
        if (in.type == vt::Bstr) {
            const QString text = toQString(in.bstr).trimmed();
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                v = 1;
            else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0) {
                if (const HResult h = numberOf(in, v); failed(h)) return h;
            }
        } else if (const HResult h = numberOf(in, v); failed(h)) {
            return h;
        }
        out.type = vt::Bool;
        out.boolean = v != 0 ? VariantTrue : VariantFalse;
        return hr::Ok;
    }
    case vt::Bstr: {
        QString text;
        switch (in.type) {
        case vt::Empty:
            break;
        case vt::Bstr:
            text = toQString(in.bstr);
            break;
        case vt::I2:
            text = QString::number(in.i2);
            break;
        case vt::I4:
            text = QString::number(in.i4);
            break;
        case vt::R8:
            text = vb::plainText(in.r8, vb::NumberFormat::user().decimalSep);
            break;
        case vt::Bool:
            text = in.boolean ? QStringLiteral("True") : QStringLiteral("False");
            break;
        default:
            return hr::TypeMismatch;
        }
        out.type = vt::Bstr;
        // The type is already set when the allocation is checked, so a failure leaves a null
        // string for changeType to clear.
        out.bstr = toBstr(text);
        return out.bstr ? hr::Ok : hr::OutOfMemory;
    }
    case vt::Dispatch:
        if (in.type != vt::Dispatch) return hr::TypeMismatch;
        out = in;
        // The assignment copies only the pointer; the added reference is what makes `out` an
        // owner.
        if (out.dispatch) out.dispatch->AddRef();
        return hr::Ok;
    case vt::Variant:
        // A string has no reference count, so it is duplicated; with a shared pointer, two owners
        // would free the same string.
        if (in.type == vt::Bstr) {
            out.type = vt::Bstr;
            out.bstr = bstrAlloc(bstrView(in.bstr));
            return hr::Ok;
        }
        out = in;
        if (out.type == vt::Dispatch && out.dispatch) out.dispatch->AddRef();
        if (out.type == vt::Unknown && out.unknown) out.unknown->AddRef();
        return hr::Ok;
    default:
        return hr::BadVarType;
    }
}

} // namespace

Variant dereference(const Variant& in) {
    // A null reference comes back unchanged, still marked by-reference, so converting it to a
    // number or text gives a type mismatch.
    if (!(in.type & vt::ByRef) || !in.ref) return in;
    Variant v;
    v.type = VarType(in.type & ~vt::ByRef);
    switch (v.type) {
    case vt::I2:
        v.i2 = *in.refI2;
        break;
    case vt::I4:
        v.i4 = *in.refI4;
        break;
    case vt::R8:
        v.r8 = *in.refR8;
        break;
    case vt::Bool:
        v.boolean = *in.refBool;
        break;
    case vt::Bstr:
        // Borrowed from the caller's variable, as the object pointer below is; clearing the result
        // would release something it does not own.
        v.bstr = *in.refBstr;
        break;
    case vt::Dispatch:
        v.dispatch = *in.refDispatch;
        break;
    case vt::Variant:
        // The variant pointed to may itself be by-reference, so it is followed in turn.
        return dereference(*in.refVariant);
    default:
        v.type = vt::Error;
        v.error = hr::TypeMismatch;
        break;
    }
    return v;
}

HResult changeType(Variant& out, const Variant& in, VarType target) {
    // The old content is overwritten, not released: the caller clears it beforehand, and `in` must
    // be a different variant from `out`.
    out = Variant{};
    const HResult h = convertValue(out, dereference(in), target, 0);
    if (failed(h)) variantClear(out);
    return h;
}

} // namespace automation
