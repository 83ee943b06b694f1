#pragma once
// ShapedLabel: the text areas of the display, the memory display and the words line. The
// text is shaped once per change (QStaticText keeps the laid-out glyphs), so a paint only
// draws them; a change repaints the boxes of the old and the new text, not the whole area.
// The looks set its font, colour (WindowText), alignment, frame and place as on a label.
#include <QFrame>
#include <QStaticText>
#include <QString>

class ShapedLabel : public QFrame {
    Q_OBJECT
  public:
    explicit ShapedLabel(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    // A text wider than the area breaks between words onto further lines.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shapes the text for the present font and width and finds where it stands.
    void layout();
    // Lays the text out again and repaints where it stood and where it stands now.
    void relayout();
    QRect textBox() const;

    QString text_;
    QStaticText prepared_;
    QPointF at_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
    bool wrapped_ = false; // the present text is broken into lines
};
