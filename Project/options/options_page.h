#pragma once
// OptionsPage: one page of the settings dialog. Its controls are made by the control table;
// the page takes its own rows of it, dresses them, handles their events and draws its
// examples. The dialog (options.h) coordinates the pages: it fills and stores the bound rows
// and calls the page steps the filling, OK, Default and the page switch name.
#include "options/option_controls.h"

#include <QObject>

class OptionsControls;

class OptionsPage : public QObject {
  public:
    OptionsPage(const OptionsControls& controls, options::Page page) : controls_(controls), page_(page) {}

    // The language step: the page's rows of the text table, and what else of the page
    // follows the language.
    virtual void applyTexts(int language);
    // showPage has shown the page.
    virtual void shown() {}
    // Default has put the page's bound rows.
    virtual void defaultsPut() {}

  protected:
    const OptionsControls& controls_;
    const options::Page page_;
};
