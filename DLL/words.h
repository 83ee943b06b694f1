#pragma once
// The amount in words, English or Russian, with currency units, letter case and a size
// limit. The working values of one call are kept in the fields below, as the component's
// object keeps them; every call overwrites what it reads, so a result depends on its
// arguments alone. Plain standard C++ (UTF-16 texts), shared by the component and the
// benchmarks.
//
// Flow: limit test -> zero texts -> sign and split into four groups and the hundredths ->
// the builder of the language fills the pieces -> join -> letter case.
#include "DLL/letter_case.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace numvox {

enum LanguageId : std::int32_t { LangEnglish = 0, LangRussian = 1 };

// The largest amount written in words: the double nearest 999999999999.999.
inline constexpr double WordsLimit = 999999999999.999;

class Words {
  public:
    // The amount in words into `out` (its capacity is reused). `itog` receives its
    // absolute value on the words path only; the limit and zero paths leave it alone.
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
        std::u16string_view hundredsPiece, tensPiece, onesPiece, groupWord;
    };
    enum { Milliards, Millions, Thousands, Units, GroupCount };

    void split(double amount);
    void buildEnglish();
    void buildRussian();
    void join(std::int32_t lng, bool allText, std::u16string& out) const;

    std::u16string Bancnots_, Bancnot_, Melochs_, Meloch_, decimalPoint_;
    std::u16string_view signWord_;
    double whole_ = 0;
    std::int32_t hundredths_ = 0;
    std::uint8_t hundredthsTens_ = 0, hundredthsOnes_ = 0;
    std::u16string_view fractionTens_, fractionOnes_;
    std::u16string fractionWord_;
    Group groups_[GroupCount];
    std::u16string currencyPiece_; // the units group's fourth piece
};

} // namespace numvox
