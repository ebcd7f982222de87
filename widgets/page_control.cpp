#include "widgets/page_control.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include "widgets/accessible_items.h"

namespace falbrin::widgets {

namespace {

/// Room left and right of a tab's title, and above and below it.
constexpr int kTabPaddingX = 7;
constexpr int kTabPaddingY = 3;
/// Rounding of a tab's upper corners.
constexpr int kTabCorner = 4;
/// Opacity of the tabs and the page frame over a picture background.
constexpr int kFaceAlpha = 200;
constexpr int kSelectedAlpha = 235;
/// How much of the text colour tints the tabs, and the current tab.
constexpr double kFaceTint = 0.12;
constexpr double kSelectedTint = 0.04;

/// Titles are measured in bold, the weight of the current tab's title.
QFont TitleFont(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack_(new QStackedWidget(this)) {
    connect(stack_, &QStackedWidget::currentChanged, this, [this](int index) {
        update();
        // The tab list is named by its open page.
        setAccessibleName(PageTitle(index));
        NotifyCurrentItem(this, index);
        emit CurrentChanged(index);
    });
    // The keyboard: the tab row takes the focus with Tab, and Ctrl+Tab (Ctrl+Page Down) turns
    // the pages from anywhere in the control.
    setFocusPolicy(Qt::TabFocus);
    const auto turn = [this](QKeySequence keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (Count() > 0) {
                SetCurrentIndex((CurrentIndex() + step + Count()) % Count());
            }
        });
    };
    turn(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    turn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    turn(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    turn(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    // Assistive technology sees the tabs as a tab list.
    AccessibleItemSource tabs;
    tabs.itemRole = QAccessible::PageTab;
    tabs.items = [this] {
        std::vector<AccessibleItem> items;
        for (const Tab& tab : tabs_) {
            items.push_back({tab.title, tab.rect});
        }
        return items;
    };
    tabs.current = [this] { return CurrentIndex(); };
    SetAccessibleItems(this, QAccessible::PageTabList, std::move(tabs));
}

int PageControl::AddPage(QWidget* page, const QString& title) {
    tabs_.push_back({title, {}});
    const int index = stack_->addWidget(page);
    setAccessibleName(PageTitle(CurrentIndex()));
    LayOutTabs();
    return index;
}

void PageControl::SetPageTitle(int index, const QString& title) {
    if (index < 0 || index >= Count()) {
        return;
    }
    tabs_[static_cast<std::size_t>(index)].title = title;
    if (index == CurrentIndex()) {
        setAccessibleName(title);
    }
    LayOutTabs();
}

QString PageControl::PageTitle(int index) const {
    return index >= 0 && index < Count() ? tabs_[static_cast<std::size_t>(index)].title : QString();
}

void PageControl::SetCurrentIndex(int index) {
    if (index >= 0 && index < Count()) {
        stack_->setCurrentIndex(index);
    }
}

QRect PageControl::TabRect(int index) const {
    return index >= 0 && index < Count() ? tabs_[static_cast<std::size_t>(index)].rect : QRect();
}

bool PageControl::TitlesClipped() const {
    const QFontMetrics metrics(TitleFont(font()));
    for (const Tab& tab : tabs_) {
        if (metrics.horizontalAdvance(tab.title) + 2 > tab.rect.width()) {
            return true;
        }
    }
    return false;
}

void PageControl::LayOutTabs() {
    const QFontMetrics metrics(TitleFont(font()));
    const int tabHeight = metrics.height() + 2 * kTabPaddingY;
    const int available = std::max(1, width());
    // 1. Each tab is as wide as its title and padding.
    std::vector<int> natural(tabs_.size());
    int total = 0;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        natural[i] = metrics.horizontalAdvance(tabs_[i].title) + 2 * kTabPaddingX;
        total += natural[i];
    }
    // 2. Tabs fill a row until the next would pass the row's width, then a new row starts. The
    //    row width starts at an even share of the tabs' total for the fewest rows that can hold
    //    them, and grows to the control's width until the tabs fit in that many rows, so that
    //    the rows come out about equally full.
    const auto fill = [&](int rowWidth) {
        std::vector<std::vector<std::size_t>> rows(1);
        int used = 0;
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (!rows.back().empty() && used + natural[i] > rowWidth) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += natural[i];
        }
        return rows;
    };
    std::vector<std::vector<std::size_t>> rows = fill(available);
    const std::size_t fewest = rows.size();
    for (int rowWidth = (total + static_cast<int>(fewest) - 1) / static_cast<int>(fewest);
         rowWidth < available; ++rowWidth) {
        auto balanced = fill(rowWidth);
        if (balanced.size() <= fewest) {
            rows = std::move(balanced);
            break;
        }
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i].rect.setWidth(natural[i]);
    }
    // 3. Every row but a lone one is stretched to the full width, its spare pixels shared out
    //    among its tabs from the left.
    rows_ = static_cast<int>(rows.size());
    for (int r = 0; r < rows_; ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        int rowNatural = 0;
        for (std::size_t i : row) {
            rowNatural += tabs_[i].rect.width();
        }
        const int spare = rows_ > 1 ? std::max(0, available - rowNatural) : 0;
        const int count = static_cast<int>(row.size());
        int x = 0;
        for (int k = 0; k < count; ++k) {
            Tab& tab = tabs_[row[static_cast<std::size_t>(k)]];
            const int extra = spare / count + (k < spare % count ? 1 : 0);
            tab.rect = QRect(x, r * tabHeight, tab.rect.width() + extra, tabHeight);
            x += tab.rect.width();
        }
    }
    // 4. The pages take the rest of the control below the tab rows.
    const int pagesTop = rows_ * tabHeight;
    stack_->setGeometry(1, pagesTop + 1, std::max(0, width() - 2),
                        std::max(0, height() - pagesTop - 2));
    update();
}

void PageControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    // The tabs are the window's colour tinted with its text colour, so that the titles read
    // well on light and on dark windows alike.
    const QColor window = colours.color(QPalette::Window);
    const QColor text = colours.color(QPalette::WindowText);
    const auto tint = [&](double share) {
        return QColor::fromRgbF(window.redF() + (text.redF() - window.redF()) * share,
                                window.greenF() + (text.greenF() - window.greenF()) * share,
                                window.blueF() + (text.blueF() - window.blueF()) * share);
    };
    QColor face = tint(kFaceTint);
    QColor selected = tint(kSelectedTint);
    face.setAlpha(kFaceAlpha);
    selected.setAlpha(kSelectedAlpha);
    const QColor line = colours.color(QPalette::Dark);
    const QRect pages = stack_->geometry().adjusted(-1, -1, 0, 0);
    // The frame around the pages.
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(pages);
    // The tabs, the current one lighter and open towards its page.
    for (int i = 0; i < Count(); ++i) {
        const Tab& tab = tabs_[static_cast<std::size_t>(i)];
        const bool current = i == CurrentIndex();
        QPainterPath path;
        const QRectF r = QRectF(tab.rect).adjusted(0.5, 0.5, -0.5, current ? 1 : -0.5);
        path.addRoundedRect(r, kTabCorner, kTabCorner);
        p.fillPath(path, current ? selected : face);
        p.setPen(line);
        p.drawPath(path);
        QFont titleFont = font();
        titleFont.setBold(current);
        p.setFont(titleFont);
        p.setPen(colours.color(QPalette::WindowText));
        p.drawText(tab.rect, Qt::AlignCenter, tab.title);
        if (current && hasFocus()) {
            p.setPen(QPen(colours.color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(QRectF(tab.rect).adjusted(2.5, 2.5, -2.5, -1.5));
        }
    }
}

void PageControl::keyPressEvent(QKeyEvent* event) {
    const int last = Count() - 1;
    switch (event->modifiers() == Qt::NoModifier ? event->key() : 0) {
        case Qt::Key_Left:
            SetCurrentIndex(std::max(0, CurrentIndex() - 1));
            break;
        case Qt::Key_Right:
            SetCurrentIndex(std::min(last, CurrentIndex() + 1));
            break;
        case Qt::Key_Home:
            SetCurrentIndex(0);
            break;
        case Qt::Key_End:
            SetCurrentIndex(last);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PageControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PageControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutTabs();
}

void PageControl::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < Count(); ++i) {
        if (tabs_[static_cast<std::size_t>(i)].rect.contains(event->position().toPoint())) {
            SetCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void PageControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        LayOutTabs();
    }
}

}  // namespace falbrin::widgets
