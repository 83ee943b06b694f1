#pragma once
// A tab strip whose tabs wrap onto as many rows as its width needs: tabs keep their order,
// fill each row from the left and, with more than one row, share out the row's spare width;
// the row that holds the selected tab stands at the bottom, next to the page, and the other
// rows follow it round from the top. A tab is chosen by a click, by its access key or, with
// the focus on the strip, by the arrow keys; each tab has its own tool tip.
#include <QWidget>

#include <vector>

namespace platform {

class TabRows : public QWidget {
    Q_OBJECT
  public:
    explicit TabRows(QWidget* parent = nullptr);

    int addTab(const QString& text);
    int count() const { return static_cast<int>(tabs_.size()); }
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString& tip);

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

    // Where a tab stands, and the part of it its caption is drawn in; empty for no tab.
    QRect tabRect(int index) const;
    QRect tabTextRect(int index) const;
    int tabAt(QPoint pos) const;
    int rowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void currentChanged(int index);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Tab {
        QString text;
        QString toolTip;
        int shortcut = 0;
        int row = 0;
        QRect rect;
    };
    int naturalWidth(const Tab& tab) const;
    int rowHeight() const;
    // Breaks the tabs into rows for the present width and places them.
    void layoutTabs();

    std::vector<Tab> tabs_;
    int current_ = -1;
    int rows_ = 0;
};

} // namespace platform
