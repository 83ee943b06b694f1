/*
 * Writes an amount in words by running one list of pieces through two sinks. prepare picks the
 * limit, zero or amount path; for an amount, split takes the digits apart and a builder points the
 * fields at table texts. join then feeds the pieces to Measure for the length, and writeTo feeds
 * the same pieces to Write. The fields carry everything from the first pass to the second, so
 * writeTo must follow its prepare with no other prepare between them and the caller's unit texts
 * still alive.
 */
#include "DLL/words.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace numvox {
namespace {

// Doubles between 2^39 and 2^40 lie 1/8192 apart, and 8184/8192 = 0.9990234375 is the step nearest
// to .999.
static_assert(WordsLimit == 999999999999.9990234375, "the bound is the double nearest 999999999999.999");

using W = std::u16string_view;

// Indexed by the digit. The words bring their own trailing space, and the empty text at 0 lets a
// zero digit be joined like the others.
constexpr TableText kEnOnes[10] = {u"",      u"one ", u"two ",   u"three ", u"four ",
                                   u"five ", u"six ", u"seven ", u"eight ", u"nine "};
constexpr TableText kEnTeens[10] = {u"ten ",     u"eleven ",  u"twelve ",    u"thirteen ", u"fourteen ",
                                    u"fifteen ", u"sixteen ", u"seventeen ", u"eighteen ", u"nineteen "};
// Entry 1 is empty because the teens word stands for both digits: 14 is entry 4 of the teens.
constexpr TableText kEnTens[10] = {u"",       u"",       u"twenty ",  u"thirty ", u"forty ",
                                   u"fifty ", u"sixty ", u"seventy ", u"eighty ", u"ninety "};
constexpr TableText kEnHundreds[10] = {u"",
                                       u"one hundred ",
                                       u"two hundred ",
                                       u"three hundred ",
                                       u"four hundred ",
                                       u"five hundred ",
                                       u"six hundred ",
                                       u"seven hundred ",
                                       u"eight hundred ",
                                       u"nine hundred "};
constexpr TableText kEnGroupWords[3] = {u"milliard ", u"million ", u"thousand "};

constexpr TableText kRuOnesMasculine[10] = {u"",      u"один ",  u"два ",  u"три ",    u"четыре ",
                                            u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "};
// Differs from the masculine table at 1 and 2 only; thousands and kopecks need it.
constexpr TableText kRuOnesFeminine[10] = {u"",      u"одна ",  u"две ",  u"три ",    u"четыре ",
                                           u"пять ", u"шесть ", u"семь ", u"восемь ", u"девять "};
constexpr TableText kRuTeens[10] = {u"десять ",       u"одиннадцать ", u"двенадцать ",  u"тринадцать ",
                                    u"четырнадцать ", u"пятнадцать ",  u"шестнадцать ", u"семнадцать ",
                                    u"восемнадцать ", u"девятнадцать "};
constexpr TableText kRuTens[10] = {u"",
                                   u"",
                                   u"двадцать ",
                                   u"тридцать ",
                                   u"сорок ",
                                   u"пятьдесят ",
                                   u"шестьдесят ",
                                   u"семьдесят ",
                                   u"восемьдесят ",
                                   u"девяносто "};
constexpr TableText kRuHundreds[10] = {u"",         u"сто ",      u"двести ",  u"триста ",    u"четыреста ",
                                       u"пятьсот ", u"шестьсот ", u"семьсот ", u"восемьсот ", u"девятьсот "};

// One-form, few-form, many-form.
constexpr TableText kRuMilliards[3] = {u"миллиард ", u"миллиарда ", u"миллиардов "};
constexpr TableText kRuMillions[3] = {u"миллион ", u"миллиона ", u"миллионов "};
constexpr TableText kRuThousands[3] = {u"тысяча ", u"тысячи ", u"тысяч "};
constexpr TableText kRuRoubles[3] = {u"рубль ", u"рубля ", u"рублей "};
constexpr TableText kRuKopecks[3] = {u"копейка", u"копейки", u"копеек"};

constexpr W kEnLimit = u"It's one trillion or more. I don't know!";
constexpr W kRuLimit = u"Больше или равно одному триллиону рублей - Я таких денег не понимаю!";
// Stands where a piece is absent, so join can follow the builders' pointers without a null test.
constexpr TableText kNone{};
constexpr TableText kEnMinus = u"minus ";
constexpr TableText kRuMinus = u"минус ";
constexpr TableText kEnZero = u"zero ";
constexpr TableText kEnZeroDigits = u"0/100";
constexpr TableText kDigitsEnd = u"/100";
constexpr W kRuZeroAmount = u"ноль рублей ноль копеек";
constexpr TableText kRuZeroRoubles = u"ноль рублей ";
constexpr TableText kRuZeroKopecks = u"ноль копеек";

// 0 one-form, 1 few-form, 2 many-form, by the last two digits.
// By table rather than by branches, which the digits of random amounts would mispredict.
int russianForm(int tens, int ones) {
    // 21 gives form 0, 22 form 1 and 25 form 2, while 11 to 14 do not reach the table because
    // their tens digit is 1.
    static constexpr std::uint8_t kByOnes[10] = {2, 0, 1, 1, 1, 2, 2, 2, 2, 2};
    return tens == 1 ? 2 : kByOnes[ones];
}

// The first two digits of the shortest decimal by way of its text: exact, and slow.
std::int32_t hundredthsByText(double a) {
    char buf[400]; // room for the longest fixed form of a subnormal
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    const std::string_view text(buf, std::size_t(res.ptr - buf));
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    std::int32_t c = 0;
    // Cuts rather than rounds, and takes a missing digit as 0: 0.129 gives 12 and 0.5 gives 50.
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
        // The rounding only proposes a candidate, which the next test must confirm. 12.34 gives k
        // = 1234, which reads back, and returns 34. 0.999 gives k = 100, which reads back as 1, so
        // the text decides and the result is 99.
        const auto k = static_cast<std::int64_t>(a * 100 + 0.5);
        if (double(k) / 100 == a) return std::int32_t(k % 100);
    }
    return hundredthsByText(a);
}

// Expects an amount of at least 0 and no larger than WordsLimit. 1234567.89 becomes the groups 0,
// 1, 234 and 567 with 89 hundredths.
void Words::split(double amount) {
    whole_ = double(static_cast<std::int64_t>(amount)); // below 1e12: exact
    hundredths_ = hundredthsOf(amount);
    hundredthsTens_ = std::uint8_t(hundredths_ / 10);
    hundredthsOnes_ = std::uint8_t(hundredths_ % 10);

    const auto w = static_cast<std::int64_t>(whole_);
    // The top group needs no remainder: below 1e12 the quotient is at most 999, so the digits
    // taken from it stay within 0 to 9 and can index the tables.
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
        g.onesPiece = g.tens == 1 ? &kEnTeens[g.ones] : &kEnOnes[g.ones];
        g.tensPiece = &kEnTens[g.tens];
        g.hundredsPiece = &kEnHundreds[g.hundreds];
        // By index, not by branch: which groups are empty is as random as the amounts.
        const TableText* word[2] = {i == Units ? &kNone : &kEnGroupWords[i], &kNone};
        // The comparison is the index: 0 keeps the word, 1 picks the empty text. So 1000005 says
        // million but not thousand.
        g.groupWord = word[(g.hundreds | g.tens | g.ones) == 0];
    }

    // Reached for amounts below one, such as 0.50: the groups are all empty, so the zero has to be
    // put in here.
    if (whole_ == 0) {
        currencyPiece_[0] = {&kEnZero};
        currencyPiece_[1] = {Bancnots_};
    } else {
        // Singular only when the whole part is exactly 1; 21 and 101 take the plural.
        currencyPiece_[0] = {whole_ == 1 ? Bancnot_ : Bancnots_};
        currencyPiece_[1] = {&kNone};
    }
    currencyPiece_[2] = {decimalPoint_};

    fractionOnes_ = hundredthsTens_ == 1 ? &kEnTeens[hundredthsOnes_] : &kEnOnes[hundredthsOnes_];
    fractionTens_ = &kEnTens[hundredthsTens_];
    // Whole amounts still name the fraction, as zero with the plural. The other branch clears the
    // second place because the fields outlast the call.
    if (hundredths_ == 0) {
        fractionOnes_ = &kNone;
        fractionWord_[0] = {&kEnZero};
        fractionWord_[1] = {Melochs_};
    } else {
        fractionWord_[0] = {hundredths_ == 1 ? Meloch_ : Melochs_};
        fractionWord_[1] = {&kNone};
    }
}

void Words::buildRussian() {
    static constexpr const TableText* kGroupForms[3] = {kRuMilliards, kRuMillions, kRuThousands};
    for (int i = 0; i < GroupCount; ++i) {
        Group& g = groups_[i];
        // Thousand is feminine in Russian and million masculine: 2000 gives "две тысячи", 2000000
        // gives "два миллиона".
        const TableText* ones = i == Thousands ? kRuOnesFeminine : kRuOnesMasculine;
        g.onesPiece = g.tens == 1 ? &kRuTeens[g.ones] : &ones[g.ones];
        g.tensPiece = &kRuTens[g.tens];
        g.hundredsPiece = &kRuHundreds[g.hundreds];
        // The form is worked out for an empty group too, where the digits 0 and 0 give a valid
        // index and the next line drops the word. The units have no row in kGroupForms, so the
        // test keeps them from reading one.
        const TableText* word[2] = {i == Units ? &kNone : &kGroupForms[i][russianForm(g.tens, g.ones)],
                                    &kNone};
        g.groupWord = word[(g.hundreds | g.tens | g.ones) == 0];
    }

    const Group& units = groups_[Units];
    // The last group alone sets the form: 1001 ends in 001 and takes "рубль", 5000 ends in 000 and
    // takes "рублей". A zero whole part has no digit words, so its text includes the zero.
    currencyPiece_[0] = {whole_ == 0 ? &kRuZeroRoubles : &kRuRoubles[russianForm(units.tens, units.ones)]};
    // The Russian currency words are fixed, so the caller's unit texts and decimal point are not
    // used; clearing these places removes what an earlier English call left.
    currencyPiece_[1] = currencyPiece_[2] = {&kNone};

    fractionOnes_ = hundredthsTens_ == 1 ? &kRuTeens[hundredthsOnes_] : &kRuOnesFeminine[hundredthsOnes_];
    fractionTens_ = &kRuTens[hundredthsTens_];
    if (hundredths_ == 0) {
        fractionOnes_ = &kNone;
        fractionWord_[0] = {&kRuZeroKopecks};
    } else {
        fractionWord_[0] = {&kRuKopecks[russianForm(hundredthsTens_, hundredthsOnes_)]};
    }
    fractionWord_[1] = {&kNone};
}

namespace {

struct Measure {
    std::size_t length = 0;
    void operator()(const TableText& piece) { length += piece.size; }
    void operator()(W piece, bool = false) { length += piece.size(); }
};

// Copies each piece into the result. With `lowerMixed` (letter cases 0 and 2) the pieces
// that may hold capitals are lowered as they land; the tables' pieces need nothing. With
// `keepFirst` (case 2) the first character is left for its capital.
struct Write {
    char16_t* at;
    const char16_t *begin, *end;
    bool lowerMixed, keepFirst;
    // A table's text is copied a whole room at a time, with no look at its length, while
    // the room fits before the end: what lands past the text is written over by what follows.
    void operator()(const TableText& piece) {
        // Closer to the end a full room would run past the buffer, so only the text's own
        // characters go in.
        if (end - at >= std::ptrdiff_t(TableText::kRoom))
            std::memcpy(at, piece.chars, sizeof piece.chars);
        else
            std::memcpy(at, piece.chars, piece.size * sizeof(char16_t));
        at += piece.size;
    }
    void operator()(W piece, bool mixed = false) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // characters.
        if (piece.empty()) return;
        std::memcpy(at, piece.data(), piece.size() * sizeof(char16_t));
        if (mixed && lowerMixed) {
            // The comparison adds 1 only when this piece opens the result, as a limit text does.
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
        // A language number that is neither of the two gets an empty result here and on the zero
        // path.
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
    auto sinkPiece = [&](const Piece& piece) {
        if (piece.table)
            sink(*piece.table);
        else
            sink(piece.text, piece.mixed);
    };
    sink(*signWord_);
    for (const Group& g : groups_) {
        sink(*g.hundredsPiece);
        sink(*g.tensPiece);
        sink(*g.onesPiece);
        sink(*g.groupWord);
    }
    for (const Piece& piece : currencyPiece_)
        sinkPiece(piece);
    // Russian spells out the hundredths whatever allText_ says; English without it gives digits,
    // such as 5/100.
    if (allText_ || lng_ == LangRussian) {
        sink(*fractionTens_);
        sink(*fractionOnes_);
        for (const Piece& piece : fractionWord_)
            sinkPiece(piece);
    } else {
        sink(hundredthsDigits_);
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
    // Cleared first, as a negative amount in an earlier call may have left a minus.
    signWord_ = &kNone;

    // Testing the magnitude holds negative amounts to the same limit, and -0.0 takes the zero path
    // without a sign.
    const double magnitude = std::fabs(itog);
    // An amount that is not a number has no words either.
    if (magnitude > WordsLimit || std::isnan(itog)) {
        path_ = Path::Limit;
    } else if (magnitude == 0) {
        path_ = Path::Zero;
    } else {
        path_ = Path::Amount;
        // The sign has to be read before itog loses it on the next line.
        if (itog < 0) signWord_ = lng == LangEnglish ? &kEnMinus : lng == LangRussian ? &kRuMinus : &kNone;
        itog = magnitude;
        split(magnitude);
        if (lng == LangEnglish)
            buildEnglish();
        else
            buildRussian();
        // The hundredths as digits, no leading zero.
        TableText& digits = hundredthsDigits_;
        // The buffer is kept between calls, so its size restarts at 0. 5 hundredths give "5", 50
        // give "50" and none give "0".
        digits.size = 0;
        if (hundredthsTens_ != 0) digits.chars[digits.size++] = char16_t(u'0' + hundredthsTens_);
        digits.chars[digits.size++] = char16_t(u'0' + hundredthsOnes_);
    }
    Measure measure;
    join(measure);
    length_ = measure.length;
    return length_;
}

void Words::writeTo(char16_t* out) const {
    // In these two cases capitals can come only from the mixed pieces, so lowering during the copy
    // saves a second pass over the text.
    const bool lowerMixed = registr_ == AllLettersSmall || registr_ == FirstLetterTitle;
    Write write{out, out, out + length_, lowerMixed, registr_ == FirstLetterTitle};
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
    // prepare runs in full before the resize, which makes the room writeTo needs. The unit texts
    // must not be views of `out`, since resizing can move or overwrite them.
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
