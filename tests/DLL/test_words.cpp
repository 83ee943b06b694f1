// The words' fast paths against the plain rules they stand for: the cents of an amount
// against its shortest decimal text, the letter case against one character at a time, and
// the words' own letter case against a pass over the whole text.
#include "DLL/letter_case.h"
#include "DLL/words.h"

#include <QtTest>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The first two digits after the point of the shortest decimal that reads back as `a`.
std::int32_t hundredthsByText(double a) {
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const auto point = text.find('.');
    if (point == std::string::npos) return 0;
    const std::string after = text.substr(point + 1) + "00";
    return (after[0] - '0') * 10 + (after[1] - '0');
}

bool startsWord(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\0';
}

std::u16string caseByCharacter(std::u16string text, int registr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool capital =
            registr == 1 || (registr == 2 && i == 0) || (registr == 3 && (i == 0 || startsWord(text[i - 1])));
        if (registr >= 0 && registr <= 3)
            text[i] = capital ? numvox::toUpperLetter(text[i]) : numvox::toLowerLetter(text[i]);
    }
    return text;
}

QString show(const std::u16string& s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

  private slots:
    void centsAreThoseOfTheShortestDecimal() {
        std::vector<double> amounts;
        for (int c = 0; c <= 500000; ++c)
            amounts.push_back(c / 100.0);
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> decade(-320.0, 12.0), cents(0.0, 1e14);
        for (int i = 0; i < 150000; ++i) {
            const double a = std::pow(10.0, decade(random));
            const double c = std::floor(cents(random)) / 100;
            // Whole cents, the doubles beside them, sums that miss a cent, amounts of any size.
            for (double x : {a, c, std::nextafter(c, 0.0), std::nextafter(c, 1e12), c + 0.1 + 0.2, c * 1.1})
                if (x < 1e12) amounts.push_back(x);
        }
        for (double x : {0.125, 1.005, 2.675, 0.005, 5e-324, 999999999999.99, 999999999999.999,
                         std::nextafter(1e12, 0.0)})
            amounts.push_back(x);
        for (double a : amounts)
            if (numvox::hundredthsOf(a) != hundredthsByText(a))
                QFAIL(qPrintable(QStringLiteral("cents of %1").arg(a, 0, 'g', 17)));
    }

    void letterCaseMatchesOneCharacterAtATime() {
        // Runs of every kind the fast paths tell apart: ASCII, Cyrillic, Latin-1, other
        // letters, blanks that start words, and texts shorter and longer than a vector.
        const std::u16string alphabet = u"aZ mQ\t1!-ЯжЁёѢѣ ÀÿßĐđǅǆẞ\u1E9EΩ€\u0130\u0131\u017F\u0000\r\n";
        std::mt19937 random(5);
        for (int round = 0; round < 10000; ++round) {
            std::u16string text(std::size_t(random() % 40), u' ');
            const bool asciiOnly = round % 3 == 0;
            for (char16_t& c : text)
                c = asciiOnly ? char16_t(random() % 128) : alphabet[random() % alphabet.size()];
            for (int registr = -1; registr <= 4; ++registr) {
                std::u16string fast = text;
                numvox::applyLetterCase(fast, registr);
                if (fast != caseByCharacter(text, registr))
                    QFAIL(qPrintable(QStringLiteral("case %1 of \"%2\"").arg(registr).arg(show(text))));
            }
        }
    }

    // The words map only the pieces that may hold capitals; the rest must come out as a
    // pass over the whole text would leave them.
    void wordsTakeTheirLetterCaseWhole() {
        numvox::Words words;
        std::mt19937_64 random(3);
        std::uniform_real_distribution<double> decade(-3.0, 12.0);
        const std::u16string units[][5] = {{u"dollars ", u"dollar ", u"cents", u"cent", u"and "},
                                           {u"ДОЛЛАРОВ ", u"Dollar ", u"ÉCUS", u"Cent", u"AND\tSO "}};
        for (int i = 0; i < 5000; ++i) {
            const double amount = (i % 2 ? -1 : 1) * std::round(std::pow(10.0, decade(random)) * 100) / 100;
            for (int lng = 0; lng <= 2; ++lng)
                for (bool allText : {true, false})
                    for (const auto& u : units) {
                        double itog = amount;
                        const std::u16string built =
                            words.Vemt(itog, 9, lng, u[0], u[1], u[2], u[3], u[4], allText);
                        for (int registr = 0; registr <= 3; ++registr) {
                            itog = amount;
                            const std::u16string cased =
                                words.Vemt(itog, registr, lng, u[0], u[1], u[2], u[3], u[4], allText);
                            if (cased != caseByCharacter(built, registr))
                                QFAIL(qPrintable(QStringLiteral("%1, case %2: \"%3\"")
                                                     .arg(amount)
                                                     .arg(registr)
                                                     .arg(show(cased))));
                        }
                    }
        }
    }
};

QTEST_GUILESS_MAIN(WordsTest)
#include "test_words.moc"
