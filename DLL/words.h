#pragma once
// The amount in words, English or Russian, with currency units, letter case and a size
// limit. The working values of one call are kept in the fields below, as the component's
// object keeps them; every call overwrites what it reads, so a result depends on its
// arguments alone. Plain standard C++ (UTF-16 texts), shared by the component and the
// benchmarks.
//
// Flow: limit test -> zero texts -> sign and split into four groups and the hundredths ->
// the builder of the language fills the pieces -> join counts their length -> the caller
// allocates the result -> join writes them into it, with the letter case. The pieces are
// views of constant tables and of the caller's unit texts: nothing is copied but into the
// result.
#include "DLL/letter_case.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace numvox {

enum LanguageId : std::int32_t { LangEnglish = 0, LangRussian = 1 };

// The largest amount written in words: the double nearest 999999999999.999.
inline constexpr double WordsLimit = 999999999999.999;

// The first two digits after the point of the shortest decimal that reads back as `a`
// (a finite amount of at least 0).
std::int32_t hundredthsOf(double a);

// A text of the words' tables, kept with room to be copied sixteen characters at a time.
struct TableText {
    static constexpr std::size_t kRoom = 16;
    char16_t chars[kRoom] = {};
    std::uint8_t size = 0;

    constexpr TableText() = default;
    consteval TableText(const char16_t* text) {
        for (; text[size] != u'\0'; ++size) {
            if (size == kRoom) throw "a table text longer than its room";
            chars[size] = text[size];
        }
    }
};

class Words {
  public:
    // Prepares the words of one amount and returns their length in characters. `itog`
    // receives its absolute value on the words path only; the limit and zero paths leave
    // it alone. The unit texts are referred to, not copied: they must outlive writeTo().
    std::size_t prepare(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                        std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
                        std::u16string_view decimalPoint, bool allText);
    // Writes the prepared words, letter case applied, into `out` (room for their length).
    void writeTo(char16_t* out) const;

    // prepare() and writeTo() into `out` (its capacity is reused).
    void Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
              std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
              std::u16string_view decimalPoint, bool allText, std::u16string& out);

    std::u16string Vemt(double& itog, std::int32_t registr, std::int32_t lng, std::u16string_view Bancnots,
                        std::u16string_view Bancnot, std::u16string_view Melochs, std::u16string_view Meloch,
                        std::u16string_view decimalPoint, bool allText);

  private:
    struct Group {
        double value = 0;
        std::uint8_t hundreds = 0, tens = 0, ones = 0;
        const TableText *hundredsPiece = nullptr, *tensPiece = nullptr, *onesPiece = nullptr,
                        *groupWord = nullptr;
    };
    enum { Milliards, Millions, Thousands, Units, GroupCount };

    void split(double amount);
    void buildEnglish();
    void buildRussian();
    // Hands the pieces of the result in order to `sink(piece, mixed)`: once to measure,
    // once to write. `mixed`: the piece may hold capitals (the caller's unit texts, the
    // limit texts); every piece of the tables is in small letters.
    template <class Sink> void join(Sink& sink) const;

    // A text of the tables, or else one of the caller's.
    struct Piece {
        const TableText* table = nullptr;
        std::u16string_view text;
        bool mixed = false;

        Piece() = default;
        Piece(const TableText* t) : table(t) {}
        Piece(std::u16string_view callers) : text(callers), mixed(true) {}
    };
    enum class Path : std::uint8_t { Limit, Zero, Amount };

    std::u16string_view Bancnots_, Bancnot_, Melochs_, Meloch_, decimalPoint_;
    // Before the first prepare(): no language, so no words.
    std::int32_t registr_ = 0, lng_ = -1;
    bool allText_ = true;
    Path path_ = Path::Limit;
    const TableText* signWord_ = nullptr;
    double whole_ = 0;
    std::int32_t hundredths_ = 0;
    std::uint8_t hundredthsTens_ = 0, hundredthsOnes_ = 0;
    const TableText *fractionTens_ = nullptr, *fractionOnes_ = nullptr;
    Piece fractionWord_[2];
    Group groups_[GroupCount];
    Piece currencyPiece_[3]; // the units group's fourth piece
    TableText hundredthsDigits_;
    std::size_t length_ = 0;
};

} // namespace numvox
