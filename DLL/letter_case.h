#pragma once
// Letter case of a words text, over the Latin and the Cyrillic letters; other characters
// stay as they are.
#include <cstddef>
#include <cstdint>
#include <string>

namespace numvox {

enum LetterCase : std::int32_t {
    AllLettersSmall = 0,
    AllLettersTitle = 1,
    FirstLetterTitle = 2,
    EachWordTitle = 3
};

char16_t toUpperLetter(char16_t c);
char16_t toLowerLetter(char16_t c);

// 0 all small, 1 all capitals, 2 the first character a capital, 3 each word's first
// letter a capital (a word begins after a blank, tab, line feed, vertical tab, form feed,
// carriage return or NUL); any other value leaves the text as it is.
void applyLetterCase(char16_t* text, std::size_t length, std::int32_t registr);
// Every letter small, as case 0.
void lowerLetters(char16_t* text, std::size_t length);
void applyLetterCase(std::u16string& text, std::int32_t registr);

} // namespace numvox
