#pragma once
// The About page: product name, version and maker line as embossed labels, the fading
// author label, the spinning picture and the two links. Its timers run only while the page
// is shown.
#include "options/options_page.h"

#include <QImage>

class QColor;
class QLabel;
class QTimer;
class QWidget;
struct RunContext;

class AboutPage : public OptionsPage {
  public:
    // r: the dialog's fade level of the author label.
    AboutPage(RunContext& ctx, const OptionsControls& controls, int& r);

    // The load step: the embossed labels laid out.
    void aboutLoad();
    // The three labels of an embossed group: the main one with a grey and a white shadow;
    // offset in points, given back in twips.
    void EmbossLabel(QLabel* main, QLabel* shadow1, QLabel* shadow2, const QString& text, int style,
                     const QColor& color, int& offset);
    void startAboutTimers();
    void stopAboutTimers();
    // The spinning picture stops (the calculator comes back).
    void stopPicture();
    void tmrPic_Timer();
    void tmr1_Timer();
    void lblHP_Click();
    void lblLetter_Click();
    // The home-page address (the README beside the program) and the mail link's target.
    QString homePage() const;
    QString mailLink() const;
    // showPage: r := 150 and both timers start.
    void shown() override;
    // The rows, then lblLetter with the mail address, shown only when the build names one.
    void applyTexts(int language) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setMailCaption();

    RunContext& ctx_;
    int& r;
    QWidget& window_;
    QWidget* frmAbout;
    QLabel* PicNew;
    QImage PicAuthor; // the source of the spinning picture, never shown itself
    QLabel *Label1, *Label2, *Label3, *lblVer1, *lblVer2, *lblVer3, *lblSPB1, *lblSPB2, *lblSPB3;
    QLabel *lblZev, *lblLetter, *lblHP;
    QTimer *tmrPic, *tmr1;
    double spinPhase = 0;
};
