/*
 * Changes the case of UTF-16 text in place, one code unit for one code unit, so a text keeps its
 * length. upperOf and lowerOf hold the rules: fixed ranges first, then alternating pairs, then a
 * search in sorted runs. Their results for codes below 0x0530 are stored in two tables at compile
 * time; higher codes run the rules on demand. Whole texts go through mapLetters, which tries eight
 * ASCII characters at once before it falls back to single letters.
 */
#include "DLL/letter_case.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace numvox {
namespace {

// Blocks where capitals and small letters alternate in pairs (capital, small): the
// capital at even codes, or at odd codes where `oddUpper`.
struct PairBlock {
    char16_t first, last;
    bool oddUpper;
};
// Codes between the blocks break the pairing and must stay out: 0x0178 is the capital of 0xFF, and
// 0x0131 goes up to plain I. Parity picks the direction. 0x0101 is odd in a block with capitals at
// even codes, so its capital is 0x0100; 0x013A is even in a block with capitals at odd codes, so
// its capital is 0x0139.
constexpr PairBlock kPairBlocks[] = {
    {0x0100, 0x012F, false}, {0x0132, 0x0137, false}, {0x0139, 0x0148, true},
    {0x014A, 0x0177, false}, {0x0179, 0x017E, true},  {0x0460, 0x0481, false},
    {0x048A, 0x04BF, false}, {0x04C1, 0x04CE, true},  {0x04D0, 0x052F, false},
};

// The rest of the Latin and Cyrillic letters (Latin Extended-B to -E, IPA, Latin Extended
// Additional, fullwidth Latin, Cyrillic Extended-B and -C, dotless i, long s): runs of
// letters a fixed distance from their other case, every `stride`-th code from `first`.
// Taken from the Unicode simple case mappings.
struct CaseRun {
    char16_t first, last;
    int stride, delta;
};
// Must stay sorted by `first` and free of overlaps, because mapRuns examines a single run. A
// titlecase digraph appears in both tables: 0x01C5 goes up to 0x01C4 here and down to 0x01C6 in
// kLowerRuns.
constexpr CaseRun kUpperRuns[] = {
    {0x0131, 0x0131, 1, -232},  {0x017F, 0x017F, 1, -300},   {0x0180, 0x0180, 1, 195},
    {0x0183, 0x0185, 2, -1},    {0x0188, 0x0188, 1, -1},     {0x018C, 0x018C, 1, -1},
    {0x0192, 0x0192, 1, -1},    {0x0195, 0x0195, 1, 97},     {0x0199, 0x0199, 1, -1},
    {0x019A, 0x019A, 1, 163},   {0x019E, 0x019E, 1, 130},    {0x01A1, 0x01A5, 2, -1},
    {0x01A8, 0x01A8, 1, -1},    {0x01AD, 0x01AD, 1, -1},     {0x01B0, 0x01B0, 1, -1},
    {0x01B4, 0x01B6, 2, -1},    {0x01B9, 0x01B9, 1, -1},     {0x01BD, 0x01BD, 1, -1},
    {0x01BF, 0x01BF, 1, 56},    {0x01C5, 0x01C5, 1, -1},     {0x01C6, 0x01C6, 1, -2},
    {0x01C8, 0x01C8, 1, -1},    {0x01C9, 0x01C9, 1, -2},     {0x01CB, 0x01CB, 1, -1},
    {0x01CC, 0x01CC, 1, -2},    {0x01CE, 0x01DC, 2, -1},     {0x01DD, 0x01DD, 1, -79},
    {0x01DF, 0x01EF, 2, -1},    {0x01F2, 0x01F2, 1, -1},     {0x01F3, 0x01F3, 1, -2},
    {0x01F5, 0x01F5, 1, -1},    {0x01F9, 0x021F, 2, -1},     {0x0223, 0x0233, 2, -1},
    {0x023C, 0x023C, 1, -1},    {0x023F, 0x0240, 1, 10815},  {0x0242, 0x0242, 1, -1},
    {0x0247, 0x024F, 2, -1},    {0x0250, 0x0250, 1, 10783},  {0x0251, 0x0251, 1, 10780},
    {0x0252, 0x0252, 1, 10782}, {0x0253, 0x0253, 1, -210},   {0x0254, 0x0254, 1, -206},
    {0x0256, 0x0257, 1, -205},  {0x0259, 0x0259, 1, -202},   {0x025B, 0x025B, 1, -203},
    {0x025C, 0x025C, 1, 42319}, {0x0260, 0x0260, 1, -205},   {0x0261, 0x0261, 1, 42315},
    {0x0263, 0x0263, 1, -207},  {0x0265, 0x0265, 1, 42280},  {0x0266, 0x0266, 1, 42308},
    {0x0268, 0x0268, 1, -209},  {0x0269, 0x0269, 1, -211},   {0x026A, 0x026A, 1, 42308},
    {0x026B, 0x026B, 1, 10743}, {0x026C, 0x026C, 1, 42305},  {0x026F, 0x026F, 1, -211},
    {0x0271, 0x0271, 1, 10749}, {0x0272, 0x0272, 1, -213},   {0x0275, 0x0275, 1, -214},
    {0x027D, 0x027D, 1, 10727}, {0x0280, 0x0280, 1, -218},   {0x0282, 0x0282, 1, 42307},
    {0x0283, 0x0283, 1, -218},  {0x0287, 0x0287, 1, 42282},  {0x0288, 0x0288, 1, -218},
    {0x0289, 0x0289, 1, -69},   {0x028A, 0x028B, 1, -217},   {0x028C, 0x028C, 1, -71},
    {0x0292, 0x0292, 1, -219},  {0x029D, 0x029D, 1, 42261},  {0x029E, 0x029E, 1, 42258},
    {0x1C80, 0x1C80, 1, -6254}, {0x1C81, 0x1C81, 1, -6253},  {0x1C82, 0x1C82, 1, -6244},
    {0x1C83, 0x1C84, 1, -6242}, {0x1C85, 0x1C85, 1, -6243},  {0x1C86, 0x1C86, 1, -6236},
    {0x1C87, 0x1C87, 1, -6181}, {0x1C88, 0x1C88, 1, 35266},  {0x1D79, 0x1D79, 1, 35332},
    {0x1D7D, 0x1D7D, 1, 3814},  {0x1D8E, 0x1D8E, 1, 35384},  {0x1E01, 0x1E95, 2, -1},
    {0x1E9B, 0x1E9B, 1, -59},   {0x1EA1, 0x1EFF, 2, -1},     {0x2184, 0x2184, 1, -1},
    {0x2C61, 0x2C61, 1, -1},    {0x2C65, 0x2C65, 1, -10795}, {0x2C66, 0x2C66, 1, -10792},
    {0x2C68, 0x2C6C, 2, -1},    {0x2C73, 0x2C73, 1, -1},     {0x2C76, 0x2C76, 1, -1},
    {0xA641, 0xA66D, 2, -1},    {0xA681, 0xA69B, 2, -1},     {0xA723, 0xA72F, 2, -1},
    {0xA733, 0xA76F, 2, -1},    {0xA77A, 0xA77C, 2, -1},     {0xA77F, 0xA787, 2, -1},
    {0xA78C, 0xA78C, 1, -1},    {0xA791, 0xA793, 2, -1},     {0xA794, 0xA794, 1, 48},
    {0xA797, 0xA7A9, 2, -1},    {0xA7B5, 0xA7C3, 2, -1},     {0xA7C8, 0xA7CA, 2, -1},
    {0xA7D1, 0xA7D1, 1, -1},    {0xA7D7, 0xA7D9, 2, -1},     {0xA7F6, 0xA7F6, 1, -1},
    {0xAB53, 0xAB53, 1, -928},  {0xFF41, 0xFF5A, 1, -32},
};
// Sorted like kUpperRuns but not its mirror image: 0x1E9E goes down to 0xDF (7838 - 7615 = 223),
// while upperOf leaves 0xDF as it is.
constexpr CaseRun kLowerRuns[] = {
    {0x0181, 0x0181, 1, 210},    {0x0182, 0x0184, 2, 1},      {0x0186, 0x0186, 1, 206},
    {0x0187, 0x0187, 1, 1},      {0x0189, 0x018A, 1, 205},    {0x018B, 0x018B, 1, 1},
    {0x018E, 0x018E, 1, 79},     {0x018F, 0x018F, 1, 202},    {0x0190, 0x0190, 1, 203},
    {0x0191, 0x0191, 1, 1},      {0x0193, 0x0193, 1, 205},    {0x0194, 0x0194, 1, 207},
    {0x0196, 0x0196, 1, 211},    {0x0197, 0x0197, 1, 209},    {0x0198, 0x0198, 1, 1},
    {0x019C, 0x019C, 1, 211},    {0x019D, 0x019D, 1, 213},    {0x019F, 0x019F, 1, 214},
    {0x01A0, 0x01A4, 2, 1},      {0x01A6, 0x01A6, 1, 218},    {0x01A7, 0x01A7, 1, 1},
    {0x01A9, 0x01A9, 1, 218},    {0x01AC, 0x01AC, 1, 1},      {0x01AE, 0x01AE, 1, 218},
    {0x01AF, 0x01AF, 1, 1},      {0x01B1, 0x01B2, 1, 217},    {0x01B3, 0x01B5, 2, 1},
    {0x01B7, 0x01B7, 1, 219},    {0x01B8, 0x01B8, 1, 1},      {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 1, 2},      {0x01C5, 0x01C5, 1, 1},      {0x01C7, 0x01C7, 1, 2},
    {0x01C8, 0x01C8, 1, 1},      {0x01CA, 0x01CA, 1, 2},      {0x01CB, 0x01DB, 2, 1},
    {0x01DE, 0x01EE, 2, 1},      {0x01F1, 0x01F1, 1, 2},      {0x01F2, 0x01F4, 2, 1},
    {0x01F6, 0x01F6, 1, -97},    {0x01F7, 0x01F7, 1, -56},    {0x01F8, 0x021E, 2, 1},
    {0x0220, 0x0220, 1, -130},   {0x0222, 0x0232, 2, 1},      {0x023A, 0x023A, 1, 10795},
    {0x023B, 0x023B, 1, 1},      {0x023D, 0x023D, 1, -163},   {0x023E, 0x023E, 1, 10792},
    {0x0241, 0x0241, 1, 1},      {0x0243, 0x0243, 1, -195},   {0x0244, 0x0244, 1, 69},
    {0x0245, 0x0245, 1, 71},     {0x0246, 0x024E, 2, 1},      {0x1E00, 0x1E94, 2, 1},
    {0x1E9E, 0x1E9E, 1, -7615},  {0x1EA0, 0x1EFE, 2, 1},      {0x2C60, 0x2C60, 1, 1},
    {0x2C62, 0x2C62, 1, -10743}, {0x2C63, 0x2C63, 1, -3814},  {0x2C64, 0x2C64, 1, -10727},
    {0x2C67, 0x2C6B, 2, 1},      {0x2C6D, 0x2C6D, 1, -10780}, {0x2C6E, 0x2C6E, 1, -10749},
    {0x2C6F, 0x2C6F, 1, -10783}, {0x2C70, 0x2C70, 1, -10782}, {0x2C72, 0x2C72, 1, 1},
    {0x2C75, 0x2C75, 1, 1},      {0x2C7E, 0x2C7F, 1, -10815}, {0xA640, 0xA66C, 2, 1},
    {0xA680, 0xA69A, 2, 1},      {0xA722, 0xA72E, 2, 1},      {0xA732, 0xA76E, 2, 1},
    {0xA779, 0xA77B, 2, 1},      {0xA77D, 0xA77D, 1, -35332}, {0xA77E, 0xA786, 2, 1},
    {0xA78B, 0xA78B, 1, 1},      {0xA78D, 0xA78D, 1, -42280}, {0xA790, 0xA792, 2, 1},
    {0xA796, 0xA7A8, 2, 1},      {0xA7AA, 0xA7AA, 1, -42308}, {0xA7AB, 0xA7AB, 1, -42319},
    {0xA7AC, 0xA7AC, 1, -42315}, {0xA7AD, 0xA7AD, 1, -42305}, {0xA7AE, 0xA7AE, 1, -42308},
    {0xA7B0, 0xA7B0, 1, -42258}, {0xA7B1, 0xA7B1, 1, -42282}, {0xA7B2, 0xA7B2, 1, -42261},
    {0xA7B3, 0xA7B3, 1, 928},    {0xA7B4, 0xA7C2, 2, 1},      {0xA7C4, 0xA7C4, 1, -48},
    {0xA7C5, 0xA7C5, 1, -42307}, {0xA7C6, 0xA7C6, 1, -35384}, {0xA7C7, 0xA7C9, 2, 1},
    {0xA7D0, 0xA7D0, 1, 1},      {0xA7D6, 0xA7D8, 2, 1},      {0xA7F5, 0xA7F5, 1, 1},
    {0xFF21, 0xFF3A, 1, 32},
};

constexpr char16_t mapRuns(const CaseRun* begin, const CaseRun* end, char16_t c) {
    // upper_bound finds the first run that starts after c, so the run just before it is the only
    // one that can contain c.
    const CaseRun* run =
        std::upper_bound(begin, end, c, [](char16_t v, const CaseRun& r) { return v < r.first; });
    // c lies before the first run; stepping back from here would leave the array.
    if (run == begin) return c;
    --run;
    // The stride test passes over the codes in between. In the upper run 0x0183 to 0x0185 with
    // stride 2, 0x0185 becomes 0x0184, while 0x0184 is one code off the stride and comes back
    // unchanged.
    if (c > run->last || (c - run->first) % run->stride != 0) return c;
    // The sum is done in int, since some distances do not fit a signed 16-bit value: 0x1C88 plus
    // 35266 gives 0xA64A.
    return char16_t(c + run->delta);
}

// The letters of the common scripts lie below this code and are mapped by table.
constexpr char16_t kMapped = 0x0530;

constexpr char16_t upperOf(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 0x20); // Latin-1, not the division sign
    // This capital lies outside Latin-1, so the fixed distance of 0x20 does not reach it.
    if (c == 0xFF) return 0x0178;
    if (c >= 0x0430 && c <= 0x044F) return char16_t(c - 0x20); // а..я
    if (c >= 0x0450 && c <= 0x045F) return char16_t(c - 0x50); // ѐ..џ
    // The two codes of this letter stand 15 apart, on either side of the block 0x04C1 to 0x04CE,
    // so parity cannot map them.
    if (c == 0x04CF) return 0x04C0;
    for (const PairBlock& b : kPairBlocks)
        if (c >= b.first && c <= b.last) return ((c & 1) != 0) == b.oddUpper ? c : char16_t(c - 1);
    return mapRuns(std::begin(kUpperRuns), std::end(kUpperRuns), c);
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
    return mapRuns(std::begin(kLowerRuns), std::end(kLowerRuns), c);
}

// The constexpr variables below force this loop to run in the compiler, so Map and what it calls,
// mapRuns included, must stay usable in constant expressions.
template <char16_t (*Map)(char16_t)> constexpr std::array<char16_t, kMapped> table() {
    std::array<char16_t, kMapped> t{};
    for (char16_t c = 0; c < kMapped; ++c)
        t[c] = Map(c);
    return t;
}

// Words texts are case-mapped on every call: a lookup keeps that cheap.
constexpr auto kUpper = table<upperOf>();
constexpr auto kLower = table<lowerOf>();

// Punctuation does not begin a word: after a hyphen the next letter becomes small, so "twenty-one"
// turns into "Twenty-one".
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

// Both paths agree because the table is filled from upperOf, and the test keeps the index inside
// the table. Surrogate units fall in no run, so characters written as two units pass unchanged.
inline char16_t upper(char16_t c) {
    return c < kMapped ? kUpper[c] : upperOf(c);
}
inline char16_t lower(char16_t c) {
    return c < kMapped ? kLower[c] : lowerOf(c);
}

// English words are ASCII: eight characters at a time are mapped with a few vector
// operations and no table when all of them are ASCII; anything else goes through the
// table one by one.
using Lanes = std::int16_t __attribute__((vector_size(16)));
constexpr std::ptrdiff_t kLanes = sizeof(Lanes) / sizeof(char16_t);

// Needs eight readable and writable units at p. Returns false with the text untouched when one of
// them is not ASCII, and the caller must then map those eight itself.
template <bool Upper> inline bool mapAsciiLanes(char16_t* p) {
    Lanes x;
    // Copying lets p stand at any char16_t; a direct load through a Lanes pointer would assume
    // 16-byte alignment.
    std::memcpy(&x, p, sizeof x);
    // The mask keeps bits 7 to 15, which are zero in an ASCII unit. Joining the two 64-bit halves
    // then checks all eight lanes with one branch.
    Lanes high = x & std::int16_t(0xFF80);
    std::uint64_t half[2];
    std::memcpy(half, &high, sizeof half);
    if ((half[0] | half[1]) != 0) return false;
    // Every lane is below 0x80 now, so the signed comparisons are exact. The bounds are of
    // the lanes' own type (a char16_t one stops Clang 14).
    constexpr std::int16_t first = Upper ? 'a' : 'A', last = Upper ? 'z' : 'Z', gap = 0x20;
    // A vector comparison gives all ones or zero in each lane, so the masks leave 0x20 for a
    // letter to change and 0 for the rest. Going up, 'a' (0x61) loses 0x20 and becomes 0x41, while
    // a digit loses 0.
    const Lanes letters = (x >= first) & (x <= last) & gap;
    x = Upper ? x - letters : x + letters;
    std::memcpy(p, &x, sizeof x);
    return true;
}

template <bool Upper> inline char16_t mapOne(char16_t c) {
    return Upper ? upper(c) : lower(c);
}

// Steps by whole groups of eight, then maps the tail singly: 19 characters make two groups and a
// tail of three. One letter outside ASCII sends only its own group to the tables. `end` must not
// lie before p, as the last loop stops on equality.
template <bool Upper> void mapLetters(char16_t* p, char16_t* const end) {
    for (; end - p >= kLanes; p += kLanes)
        if (!mapAsciiLanes<Upper>(p))
            for (char16_t* c = p; c != p + kLanes; ++c)
                *c = mapOne<Upper>(*c);
    for (; p != end; ++p)
        *p = mapOne<Upper>(*p);
}

} // namespace

char16_t toUpperLetter(char16_t c) {
    return upper(c);
}
char16_t toLowerLetter(char16_t c) {
    return lower(c);
}

void lowerLetters(char16_t* text, std::size_t length) {
    mapLetters<false>(text, text + length);
}

// `text` needs `length` writable units; no terminator is read or written.
void applyLetterCase(char16_t* text, std::size_t length, std::int32_t registr) {
    char16_t* const end = text + length;
    switch (registr) {
    case AllLettersSmall:
        mapLetters<false>(text, end);
        break;
    case AllLettersTitle:
        mapLetters<true>(text, end);
        break;
    case FirstLetterTitle:
        // Without this test an empty text would have its first unit read and written, and text + 1
        // would already be past `end`, where the loop in mapLetters would not stop.
        if (length == 0) break;
        *text = upper(*text);
        mapLetters<false>(text + 1, end);
        break;
    case EachWordTitle: {
        // The start of the text counts as a word start. Each choice depends on the character
        // before, so this case goes one by one instead of in groups of eight.
        bool wordStart = true;
        for (char16_t* p = text; p != end; ++p) {
            const char16_t c = *p;
            *p = wordStart ? upper(c) : lower(c);
            // The flag lasts for one character, letter or not: in "(one" the bracket uses it up
            // and the 'o' stays small.
            wordStart = startsWord(c);
        }
        break;
    }
    default:
        break; // any other value: the text as built
    }
}

void applyLetterCase(std::u16string& text, std::int32_t registr) {
    applyLetterCase(text.data(), text.size(), registr);
}

} // namespace numvox
