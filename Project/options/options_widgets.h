#pragma once
// The dialog's controls, made from the control table (options/option_controls.h) and held by
// OptionsId, so that a lookup cannot miss; the values of the bound rows read and set through
// them; and the helpers the pages dress their controls with.
#include "options/option_controls.h"

#include <QObject>
#include <array>

class QLineEdit;
class QString;
class QWidget;
struct AppSettings;
struct RunContext;

namespace options {
struct Binding;
}

class OptionsControls {
  public:
    // Every row, in the table's order, with its object name and, where it has one, its place;
    // the Options row is `window` itself.
    void create(QWidget& window);

    QObject* object(OptionsId id) const { return objects_[static_cast<std::size_t>(id)]; }
    // The control as the class its kind is made of.
    template <class T = QWidget> T* get(OptionsId id) const {
        T* control = qobject_cast<T*>(object(id));
        Q_ASSERT_X(control, "OptionsControls::get", options::controlRow(id).name);
        return control;
    }

    // What a bound row's controls show: the selected option's index, the list index or 0/1
    // (-1 for none), and a text box's text.
    int value(const options::Binding& b) const;
    QString text(const options::Binding& b) const;
    // Setting a control runs its change or click handler, as the user's change would.
    void setValue(const options::Binding& b, int value) const;
    void setText(const options::Binding& b, const QString& text) const;
    // The dialog's unsaved currency words, masks and layout over `live`: what the examples
    // are made of.
    AppSettings unsaved(const AppSettings& live) const;

    // The rows of the text table whose controls belong to `page` (NoPage: the window's
    // caption, its buttons and the tabs), in a language.
    void writeTexts(options::Page page, int language) const;

  private:
    std::array<QObject*, kOptionsControls> objects_{};
};

// The words of an example amount through the component, with the dialog's unsaved words.
QString exampleWords(RunContext& ctx, const OptionsControls& controls, double amount);

namespace options_ui {

// Example labels: the red "Example:" label and the blue example beside it.
void makeExampleCaption(QWidget* label);
void makeExampleText(QWidget* label);

// A text box that selects its whole text whenever it receives the focus.
void selectAllOnFocus(QWidget* box);

} // namespace options_ui

// A text box enabled with the window colour as background, or disabled with the menu colour.
void setBoxEnabled(QLineEdit* box, bool on);
