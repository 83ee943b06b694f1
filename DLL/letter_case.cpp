#include "DLL/letter_case.h"

#include <array>

namespace numvox {
namespace {

// Blocks where capitals and small letters alternate in pairs (capital, small): the
// capital at even codes, or at odd codes where `oddUpper`.
struct PairBlock {
    char16_t first, last;
    bool oddUpper;
};
constexpr PairBlock kPairBlocks[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},
    {0x014A, 0x0177, false}, {0x0179, 0x017E, true},  {0x0460, 0x0481, false},
    {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},  {0x04D0, 0x052F, false},
};

// Latin and Cyrillic letters lie below this code.
constexpr char16_t kMapped = 0x0530;

constexpr char16_t upperOf(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 0x20); // Latin-1, not the division sign
    if (c == 0xFF) return 0x0178;
    if (c >= 0x0430 && c <= 0x044F) return char16_t(c - 0x20); // а..я
    if (c >= 0x0450 && c <= 0x045F) return char16_t(c - 0x50); // ѐ..џ
    if (c == 0x04CF) return 0x04C0;
    for (const PairBlock& b : kPairBlocks)
        if (c >= b.first && c <= b.last) return ((c & 1) != 0) == b.oddUpper ? c : char16_t(c - 1);
    return c;
}

constexpr char16_t lowerOf(char16_t c) {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char16_t(c + 0x20); // Latin-1, not the multiplication sign
    if (c == 0x0178) return 0xFF;
    if (c >= 0x0410 && c <= 0x042F) return char16_t(c + 0x20); // А..Я
    if (c >= 0x0400 && c <= 0x040F) return char16_t(c + 0x50); // Ѐ..Џ
    if (c == 0x04C0) return 0x04CF;
    for (const PairBlock& b : kPairBlocks)
        if (c >= b.first && c <= b.last) return ((c & 1) != 0) == b.oddUpper ? char16_t(c + 1) : c;
    return c;
}

template <char16_t (*Map)(char16_t)> constexpr std::array<char16_t, kMapped> table() {
    std::array<char16_t, kMapped> t{};
    for (char16_t c = 0; c < kMapped; ++c)
        t[c] = Map(c);
    return t;
}

// Words texts are case-mapped on every call: a lookup keeps that cheap.
constexpr auto kUpper = table<upperOf>();
constexpr auto kLower = table<lowerOf>();

bool startsWord(char16_t previous) {
    switch (previous) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\0':
        return true;
    default:
        return false;
    }
}

inline char16_t upper(char16_t c) {
    return c < kMapped ? kUpper[c] : c;
}
inline char16_t lower(char16_t c) {
    return c < kMapped ? kLower[c] : c;
}

} // namespace

char16_t toUpperLetter(char16_t c) {
    return upper(c);
}
char16_t toLowerLetter(char16_t c) {
    return lower(c);
}

void applyLetterCase(std::u16string& text, std::int32_t registr) {
    switch (registr) {
    case AllLettersSmall:
        for (char16_t& c : text)
            c = lower(c);
        break;
    case AllLettersTitle:
        for (char16_t& c : text)
            c = upper(c);
        break;
    case FirstLetterTitle:
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = i == 0 ? upper(text[i]) : lower(text[i]);
        break;
    case EachWordTitle:
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = i == 0 || startsWord(text[i - 1]) ? upper(text[i]) : lower(text[i]);
        break;
    default:
        break; // any other value: the text as built
    }
}

} // namespace numvox
