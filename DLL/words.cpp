#include "DLL/words.h"

#include <charconv>
#include <cmath>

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

// The first two digits after the point of the shortest decimal that reads back as `a`.
std::int32_t hundredthsOf(double a) {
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

void Words::split(double amount) {
    whole_ = std::trunc(amount);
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

    currencyPiece_.clear();
    if (whole_ == 0)
        currencyPiece_.append(kEnZero).append(Bancnots_);
    else
        currencyPiece_.append(whole_ == 1 ? Bancnot_ : Bancnots_);
    currencyPiece_.append(decimalPoint_);

    fractionOnes_ = hundredthsTens_ == 1 ? kEnTeens[hundredthsOnes_] : kEnOnes[hundredthsOnes_];
    fractionTens_ = kEnTens[hundredthsTens_];
    fractionWord_.clear();
    if (hundredths_ == 0) {
        fractionOnes_ = W();
        fractionWord_.append(kEnZero).append(Melochs_);
    } else {
        fractionWord_.append(hundredths_ == 1 ? Meloch_ : Melochs_);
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
    currencyPiece_.assign(whole_ == 0 ? kRuZeroRoubles : kRuRoubles[russianForm(units.tens, units.ones)]);

    fractionOnes_ = hundredthsTens_ == 1 ? kRuTeens[hundredthsOnes_] : kRuOnesFeminine[hundredthsOnes_];
    fractionTens_ = kRuTens[hundredthsTens_];
    if (hundredths_ == 0) {
        fractionOnes_ = W();
        fractionWord_.assign(kRuZeroKopecks);
    } else {
        fractionWord_.assign(kRuKopecks[russianForm(hundredthsTens_, hundredthsOnes_)]);
    }
}

void Words::join(std::int32_t lng, bool allText, std::u16string& out) const {
    out.append(signWord_);
    for (const Group& g : groups_)
        out.append(g.hundredsPiece).append(g.tensPiece).append(g.onesPiece).append(g.groupWord);
    out.append(currencyPiece_);
    if (allText || lng == LangRussian) {
        out.append(fractionTens_).append(fractionOnes_).append(fractionWord_);
    } else {
        char digits[4];
        const auto res = std::to_chars(digits, digits + sizeof digits, hundredths_);
        for (const char* p = digits; p != res.ptr; ++p)
            out.push_back(char16_t(*p));
        out.append(kDigitsEnd);
    }
}

void Words::Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                 std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
                 std::u16string_view decimalPoint, bool allText, std::u16string& out) {
    Bancnot_.assign(Bancnot);
    Bancnots_.assign(Bancnots);
    Meloch_.assign(Meloch);
    Melochs_.assign(Melochs);
    decimalPoint_.assign(decimalPoint);
    out.clear();

    const double magnitude = std::fabs(itog);
    // An amount that is not a number has no words either.
    if (magnitude > WordsLimit || std::isnan(itog)) {
        if (lng == LangEnglish)
            out.assign(kEnLimit);
        else if (lng == LangRussian)
            out.assign(kRuLimit);
    } else if (magnitude == 0) {
        if (lng == LangEnglish) {
            out.append(kEnZero).append(Bancnots_).append(decimalPoint_);
            if (allText)
                out.append(kEnZero).append(Melochs_);
            else
                out.append(kEnZeroDigits);
        } else if (lng == LangRussian) {
            out.assign(kRuZeroAmount);
        }
    } else {
        if (itog < 0) signWord_ = lng == LangEnglish ? kEnMinus : lng == LangRussian ? kRuMinus : W();
        itog = magnitude;
        split(magnitude);
        if (lng == LangEnglish)
            buildEnglish();
        else
            buildRussian();
        join(lng, allText, out);
        signWord_ = W();
    }
    applyLetterCase(out, registr);
}

std::u16string Words::Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                           std::u16string_view Bancnot, std::u16string_view Melochs,
                           std::u16string_view Meloch, std::u16string_view decimalPoint, bool allText) {
    std::u16string out;
    Vemt(itog, registr, lng, Bancnots, Bancnot, Melochs, Meloch, decimalPoint, allText, out);
    return out;
}

} // namespace numvox
