#pragma once
// The whole program started in the test (real store, TL.INI, Numvox), with the settings
// dialog reached as the user reaches it, and small readers and writers of its controls.
#include "cash/ccash.h"
#include "core/app_settings.h"
#include "core/start_fixture.h"
#include "options/options.h"

#include "platform/ui/tab_rows.h"
#include "platform/ui/twips_place.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>

using Stored = std::map<QByteArray, QString>;

struct OptionsRun {
    testing_support::TestEnv env;
    std::unique_ptr<Run> run;

    // Stored values of section "Options" first, then the start-up.
    explicit OptionsRun(const std::map<QByteArray, QString>& stored = {}) {
        registerNumvox();
        for (const auto& [key, value] : stored)
            setOption(key.constData(), value);
        run = std::make_unique<Run>(env);
        run->start();
    }
    AppContext& ctx() { return run->ctx; }
    Calc& calc() { return run->calc(); }
    Options& dialog() { return *run->ctx.forms.options; }
    // The calculator's options command.
    Options& open() {
        calc().openOptions();
        return dialog();
    }
    template <class T = QWidget> T* control(const char* name) {
        return qobject_cast<T*>(dialog().control(name));
    }
    void showPage(int page) { dialog().TabStrip->setCurrentIndex(page - 1); }

    // What a control shows: "on"/"off" for options and check boxes, the list index, the text.
    QString shown(const char* name) {
        QWidget* w = dialog().control(name);
        if (auto* o = qobject_cast<QRadioButton*>(w)) return o->isChecked() ? "on" : "off";
        if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? "on" : "off";
        if (auto* l = qobject_cast<QComboBox*>(w)) return QString::number(l->currentIndex());
        if (auto* t = qobject_cast<QLineEdit*>(w)) return t->text();
        return QStringLiteral("<no control %1>").arg(QLatin1String(name));
    }
    // The user's change: an option or check box chosen, a list entry, a text typed anew.
    void set(const char* name, const QString& value = {}) {
        QWidget* w = dialog().control(name);
        if (auto* o = qobject_cast<QRadioButton*>(w))
            o->setChecked(true);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(value != QLatin1String("off"));
        else if (auto* l = qobject_cast<QComboBox*>(w))
            l->setCurrentIndex(value.toInt());
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setText(value);
        else
            QFAIL(name);
    }
    // The stored form of a settings key as the exit would write it now.
    QString storedForm(const char* key) {
        for (const auto& [k, v] : appSettingsStoredForms(ctx().settings, 0, 0))
            if (k == key) return QString::fromStdString(v);
        return QStringLiteral("<no key>");
    }
};
