// A page control whose tabs wrap onto as many rows as their titles need, so that every title is
// shown whole in every language and at every font scale (a one-row tab bar would cut or scroll
// them). The tabs are drawn by the control in the window's colours over a transparent page area,
// so that the purple look's background shows through the pages. The keyboard reaches the tab
// row with Tab and turns the pages with the arrow keys there, or with Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+Page Down and Ctrl+Page Up from anywhere in the control; assistive technology sees the
// tabs as a tab list.
#pragma once

#include <QStackedWidget>
#include <QWidget>
#include <vector>

namespace falbrin::widgets {

class PageControl : public QWidget {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent = nullptr);

    /// Adds a page under a tab with this title; returns its index.
    int AddPage(QWidget* page, const QString& title);
    /// Changes the title of a page's tab.
    void SetPageTitle(int index, const QString& title);
    QString PageTitle(int index) const;
    int Count() const { return static_cast<int>(tabs_.size()); }
    int CurrentIndex() const { return stack_->currentIndex(); }
    /// Shows a page (indices out of range are ignored).
    void SetCurrentIndex(int index);
    QWidget* Page(int index) const { return stack_->widget(index); }
    /// Where a tab lies in the control (for clicks in tests and the review).
    QRect TabRect(int index) const;
    /// Number of tab rows at the current width.
    int TabRows() const { return rows_; }
    /// True when some tab title is wider than its tab.
    bool TitlesClipped() const;

  signals:
    void CurrentChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// Left, Right, Home and End turn the pages while the tab row has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void LayOutTabs();

    struct Tab {
        QString title;
        QRect rect;
    };
    std::vector<Tab> tabs_;
    QStackedWidget* stack_;
    int rows_ = 1;
};

}  // namespace falbrin::widgets
