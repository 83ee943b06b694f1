#pragma once
// A calendar's go-to list: the captions of its ten remembered-date entries, entry 1 first.
// An entry holds a date when its caption reads as a date in the user's locale; any other
// caption (normally empty) marks a free entry. New entries are written "dd MMMM yyyy".
#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace dates {

class DateGotoList {
  public:
    static constexpr int kEntries = 10;

    // Entries 1 to 10; any other number is no entry.
    QString caption(int entry) const;
    void setCaption(int entry, const QString& caption);
    bool holdsDate(int entry, const QLocale& locale) const;
    // The entry's date when it lies in the calendar range (what Go to may set).
    std::optional<QDate> gotoDate(int entry, const QLocale& locale) const;

    // Add date: a full list (entry 10 holds a date) drops entry 1 and moves the others up;
    // then the first free entry gets the date.
    void addDate(QDate date, const QLocale& locale);

    // The Go to submenu for a calendar showing calendarDate: entries that hold a date are
    // visible, and enabled unless they are that date, which also disables Add date; the
    // separator under Add date shows exactly when entry 1 holds a date.
    struct MenuState {
        bool addEnabled = true;
        bool separatorVisible = false;
        std::array<bool, kEntries> visible{};
        std::array<bool, kEntries> enabled{};
    };
    MenuState prepareGotoMenu(QDate calendarDate, const QLocale& locale) const;

    // The settings file: a stored text becomes the entry's caption only when it reads as a
    // date; only entries that hold a date are written (nullopt: leave the key as it is).
    void loadEntry(int entry, const QString& stored, const QLocale& locale);
    std::optional<QString> entryToStore(int entry, const QLocale& locale) const;

  private:
    std::array<QString, kEntries> captions_;
};

} // namespace dates
