#include "DLL/words.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace numvox {
namespace {

static_assert(WordsLimit == 999999999999.9990234375, "the bound is the double nearest 999999999999.999");

using W = std::u16string_view;

constexpr W kEnOnes[10] = {u"",      u"one ", u"two ",   u"three ", u"four ",
                           u"five ", u"six ", u"seven ", u"eight ", u"nine "};
constexpr W kEnTeens[10] = {u"ten ",     u"eleven ",  u"twelve ",    u"thirteen ", u"fourteen ",
                            u"fifteen ", u"sixteen ", u"seventeen ", u"eighteen ", u"nineteen "};
constexpr W kEnTens[10] = {u"",       u"",       u"twenty ",  u"thirty ", u"forty ",
                           u"fifty ", u"sixty ", u"seventy ", u"eighty ", u"ninety "};
constexpr W kEnHundreds[10] = {u"",
                               u"one hundred ",
                               u"two hundred ",
                               u"three hundred ",
                               u"four hundred ",
                               u"five hundred ",
                               u"six hundred ",
                               u"seven hundred ",
                               u"eight hundred ",
                               u"nine hundred "};
constexpr W kEnGroupWords[3] = {u"milliard ", u"million ", u"thousand "};

constexpr W kRuOnesMasculine[10] = {u"",      u"один ",  u"два ",  u"три ",    u"четыре ",
                                    u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "};
constexpr W kRuOnesFeminine[10] = {u"",      u"одна ",  u"две ",  u"три ",    u"четыре ",
                                   u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "};
constexpr W kRuTeens[10] = {u"десять ",       u"одиннадцать ", u"двенадцать ",  u"тринадцать ",
                            u"четырнадцать ", u"пятнадцать ",  u"шестнадцать ", u"семнадцать ",
                            u"восемнадцать ", u"девятнадцать "};
constexpr W kRuTens[10] = {u"",
                           u"",
                           u"двадцать ",
                           u"тридцать ",
                           u"сорок ",
                           u"пятьдесят ",
                           u"шестьдесят ",
                           u"семьдесят ",
                           u"восемьдесят ",
                           u"девяносто "};
constexpr W kRuHundreds[10] = {u"",         u"сто ",      u"двести ",  u"триста ",    u"четыреста ",
                               u"пятьсот ", u"шестьсот ", u"семьсот ", u"восемьсот ", u"девятьсот "};

// One-form, few-form, many-form.
constexpr W kRuMilliards[3] = {u"миллиард ", u"миллиарда ", u"миллиардов "};
constexpr W kRuMillions[3] = {u"миллион ", u"миллиона ", u"миллионов "};
constexpr W kRuThousands[3] = {u"тысяча ", u"тысячи ", u"тысяч "};
constexpr W kRuRoubles[3] = {u"рубль ", u"рубля ", u"рублей "};
constexpr W kRuKopecks[3] = {u"копейка", u"копейки", u"копеек"};

constexpr W kEnLimit = u"It's one trillion or more. I don't know!";
constexpr W kRuLimit = u"Больше или равно одному триллиону рублей - Я таких денег не понимаю!";
constexpr W kEnMinus = u"minus ";
constexpr W kRuMinus = u"минус ";
constexpr W kEnZero = u"zero ";
constexpr W kEnZeroDigits = u"0/100";
constexpr W kDigitsEnd = u"/100";
constexpr W kRuZeroAmount = u"ноль рублей ноль копеек";
constexpr W kRuZeroRoubles = u"ноль рублей ";
constexpr W kRuZeroKopecks = u"ноль копеек";

// 0 one-form, 1 few-form, 2 many-form, by the last two digits.
int russianForm(int tens, int ones) {
    if (tens == 1) return 2;
    if (ones == 1) return 0;
    if (ones >= 2 && ones <= 4) return 1;
    return 2;
}

// The first two digits of the shortest decimal by way of its text: exact, and slow.
std::int32_t hundredthsByText(double a) {
    char buf[400]; // room for the longest fixed form of a subnormal
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    const std::string_view text(buf, std::size_t(res.ptr - buf));
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    std::int32_t c = 0;
    for (std::size_t i = point + 1; i < point + 3; ++i)
        c = c * 10 + (i < text.size() ? text[i] - '0' : 0);
    return c;
}

} // namespace

std::int32_t hundredthsOf(double a) {
    // Most amounts are whole cents. When the cents k/100 read back as `a`, they are its
    // shortest decimal: below 1e12 two doubles are far less than a cent apart, so no
    // other decimal of two places or fewer reads back as `a`, and one of more places
    // would be longer. k / 100.0 is rounded correctly, as k and 100 are exact.
    if (a < 1e12) {
        const auto k = static_cast<std::int64_t>(a * 100 + 0.5);
        if (double(k) / 100 == a) return std::int32_t(k % 100);
    }
    return hundredthsByText(a);
}

void Words::split(double amount) {
    whole_ = double(static_cast<std::int64_t>(amount)); // below 1e12: exact
    hundredths_ = hundredthsOf(amount);
    hundredthsTens_ = std::uint8_t(hundredths_ / 10);
    hundredthsOnes_ = std::uint8_t(hundredths_ % 10);

    const auto w = static_cast<std::int64_t>(whole_);
    const std::int64_t values[GroupCount] = {w / 1000000000, (w / 1000000) % 1000, (w / 1000) % 1000,
                                             w % 1000};
    for (int i = 0; i < GroupCount; ++i) {
        Group& g = groups_[i];
        const auto v = static_cast<int>(values[i]);
        g.value = double(v);
        g.hundreds = std::uint8_t(v / 100);
        g.tens = std::uint8_t((v / 10) % 10);
        g.ones = std::uint8_t(v % 10);
    }
}

void Words::buildEnglish() {
    for (int i = 0; i < GroupCount; ++i) {
        Group& g = groups_[i];
        g.onesPiece = g.tens == 1 ? kEnTeens[g.ones] : kEnOnes[g.ones];
        g.tensPiece = kEnTens[g.tens];
        g.hundredsPiece = kEnHundreds[g.hundreds];
        const bool empty = g.hundreds == 0 && g.tens == 0 && g.ones == 0;
        g.groupWord = i == Units || empty ? W() : kEnGroupWords[i];
    }

    if (whole_ == 0) {
        currencyPiece_[0] = {kEnZero};
        currencyPiece_[1] = {Bancnots_, true};
    } else {
        currencyPiece_[0] = {whole_ == 1 ? Bancnot_ : Bancnots_, true};
        currencyPiece_[1] = {};
    }
    currencyPiece_[2] = {decimalPoint_, true};

    fractionOnes_ = hundredthsTens_ == 1 ? kEnTeens[hundredthsOnes_] : kEnOnes[hundredthsOnes_];
    fractionTens_ = kEnTens[hundredthsTens_];
    if (hundredths_ == 0) {
        fractionOnes_ = W();
        fractionWord_[0] = {kEnZero};
        fractionWord_[1] = {Melochs_, true};
    } else {
        fractionWord_[0] = {hundredths_ == 1 ? Meloch_ : Melochs_, true};
        fractionWord_[1] = {};
    }
}

void Words::buildRussian() {
    static constexpr const W* kGroupForms[3] = {kRuMilliards, kRuMillions, kRuThousands};
    for (int i = 0; i < GroupCount; ++i) {
        Group& g = groups_[i];
        const W* ones = i == Thousands ? kRuOnesFeminine : kRuOnesMasculine;
        g.onesPiece = g.tens == 1 ? kRuTeens[g.ones] : ones[g.ones];
        g.tensPiece = kRuTens[g.tens];
        g.hundredsPiece = kRuHundreds[g.hundreds];
        const bool empty = g.hundreds == 0 && g.tens == 0 && g.ones == 0;
        g.groupWord = i == Units || empty ? W() : kGroupForms[i][russianForm(g.tens, g.ones)];
    }

    const Group& units = groups_[Units];
    currencyPiece_[0] = {whole_ == 0 ? kRuZeroRoubles : kRuRoubles[russianForm(units.tens, units.ones)]};
    currencyPiece_[1] = currencyPiece_[2] = {};

    fractionOnes_ = hundredthsTens_ == 1 ? kRuTeens[hundredthsOnes_] : kRuOnesFeminine[hundredthsOnes_];
    fractionTens_ = kRuTens[hundredthsTens_];
    if (hundredths_ == 0) {
        fractionOnes_ = W();
        fractionWord_[0] = {kRuZeroKopecks};
    } else {
        fractionWord_[0] = {kRuKopecks[russianForm(hundredthsTens_, hundredthsOnes_)]};
    }
    fractionWord_[1] = {};
}

namespace {

struct Measure {
    std::size_t length = 0;
    void operator()(W piece, bool = false) { length += piece.size(); }
};

// Copies each piece into the result. With `lowerMixed` (letter cases 0 and 2) the pieces
// that may hold capitals are lowered as they land; the tables' pieces need nothing. With
// `keepFirst` (case 2) the first character is left for its capital.
struct Write {
    char16_t* at;
    const char16_t* begin;
    bool lowerMixed, keepFirst;
    void operator()(W piece, bool mixed = false) {
        if (piece.empty()) return;
        std::memcpy(at, piece.data(), piece.size() * sizeof(char16_t));
        if (mixed && lowerMixed) {
            char16_t* from = at + (keepFirst && at == begin);
            lowerLetters(from, std::size_t(at + piece.size() - from));
        }
        at += piece.size();
    }
};

} // namespace

template <class Sink> void Words::join(Sink& sink) const {
    switch (path_) {
    case Path::Limit:
        if (lng_ == LangEnglish)
            sink(kEnLimit, true);
        else if (lng_ == LangRussian)
            sink(kRuLimit, true);
        return;
    case Path::Zero:
        if (lng_ == LangEnglish) {
            sink(kEnZero);
            sink(Bancnots_, true);
            sink(decimalPoint_, true);
            if (allText_) {
                sink(kEnZero);
                sink(Melochs_, true);
            } else {
                sink(kEnZeroDigits);
            }
        } else if (lng_ == LangRussian) {
            sink(kRuZeroAmount);
        }
        return;
    case Path::Amount:
        break;
    }
    sink(signWord_);
    for (const Group& g : groups_) {
        sink(g.hundredsPiece);
        sink(g.tensPiece);
        sink(g.onesPiece);
        sink(g.groupWord);
    }
    for (const Piece& piece : currencyPiece_)
        sink(piece.text, piece.mixed);
    if (allText_ || lng_ == LangRussian) {
        sink(fractionTens_);
        sink(fractionOnes_);
        for (const Piece& piece : fractionWord_)
            sink(piece.text, piece.mixed);
    } else {
        sink(W(hundredthsDigits_, hundredthsDigitCount_));
        sink(kDigitsEnd);
    }
}

std::size_t Words::prepare(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                           std::u16string_view Bancnot, std::u16string_view Melochs,
                           std::u16string_view Meloch, std::u16string_view decimalPoint, bool allText) {
    Bancnot_ = Bancnot;
    Bancnots_ = Bancnots;
    Meloch_ = Meloch;
    Melochs_ = Melochs;
    decimalPoint_ = decimalPoint;
    registr_ = registr;
    lng_ = lng;
    allText_ = allText;
    signWord_ = W();

    const double magnitude = std::fabs(itog);
    // An amount that is not a number has no words either.
    if (magnitude > WordsLimit || std::isnan(itog)) {
        path_ = Path::Limit;
    } else if (magnitude == 0) {
        path_ = Path::Zero;
    } else {
        path_ = Path::Amount;
        if (itog < 0) signWord_ = lng == LangEnglish ? kEnMinus : lng == LangRussian ? kRuMinus : W();
        itog = magnitude;
        split(magnitude);
        if (lng == LangEnglish)
            buildEnglish();
        else
            buildRussian();
        // The hundredths as digits, no leading zero.
        hundredthsDigitCount_ = 0;
        if (hundredthsTens_ != 0)
            hundredthsDigits_[hundredthsDigitCount_++] = char16_t(u'0' + hundredthsTens_);
        hundredthsDigits_[hundredthsDigitCount_++] = char16_t(u'0' + hundredthsOnes_);
    }
    Measure measure;
    join(measure);
    length_ = measure.length;
    return length_;
}

void Words::writeTo(char16_t* out) const {
    const bool lowerMixed = registr_ == AllLettersSmall || registr_ == FirstLetterTitle;
    Write write{out, out, lowerMixed, registr_ == FirstLetterTitle};
    join(write);
    if (registr_ == FirstLetterTitle) {
        if (length_ != 0) out[0] = toUpperLetter(out[0]);
    } else if (!lowerMixed) {
        applyLetterCase(out, length_, registr_);
    }
}

void Words::Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                 std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
                 std::u16string_view decimalPoint, bool allText, std::u16string& out) {
    out.resize(prepare(itog, registr, lng, Bancnots, Bancnot, Melochs, Meloch, decimalPoint, allText));
    writeTo(out.data());
}

std::u16string Words::Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                           std::u16string_view Bancnot, std::u16string_view Melochs,
                           std::u16string_view Meloch, std::u16string_view decimalPoint, bool allText) {
    std::u16string out;
    Vemt(itog, registr, lng, Bancnots, Bancnot, Melochs, Meloch, decimalPoint, allText, out);
    return out;
}

} // namespace numvox
