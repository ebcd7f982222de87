/*
 * Builds the history window. The constructor lists the history files in the program folder, picks
 * the remembered file through ChooseHistoryFile, fills the grid from it and restores the
 * remembered row. Choosing a file in the list rereads that file into the grid, and closing the
 * window stores the grid's current row. The HistoryMemory is a function-static in ShowHistory, so
 * the file and row carry over between openings. Both are 1-based: file 0 means none, and row 1 is
 * the grid's first row.
 */
#include "windows/club/history_window.h"
#include "windows/shared/modal_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"

namespace falbrin::records {

namespace {

using widgets::Look;
using widgets::TZibCardsButton;

// Where the parts of the window lie in the content area, in pixels.
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kRowHeight = 20;
constexpr int kGridFontHeight = 12;
constexpr int kAnimationSide = 120;

/// The grid writes the player from the left edge and centres the other columns; a centred
/// figure is centred without the blanks that pad it in its record line.
class HistoryCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    // The text is changed only in the style option, so trimming affects what is drawn but not the
    // item's stored text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == kPlayerColumn) {
            option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else {
            option->displayAlignment = Qt::AlignCenter;
            option->text = option->text.trimmed();
        }
    }
};

}  // namespace

TFHistory::TFHistory(ClubHost& host, HistoryMemory& memory, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFHistory, host, parent),
      host_(host),
      memory_(memory) {
    setWindowTitle(qText("History of games"));
    QWidget* content = Content();
    ListBox1 = new QListWidget(content);
    // Starts with no rows; FillGrid sets the row count.
    StringGrid1 = new QTableWidget(0, kHistoryColumns, content);
    Animation = new widgets::AnimatedPicture(content);
    // Loops when animations are on and stays still otherwise; this window has no play-once case.
    Animation->ShowAnimation(QLatin1String(kHistoryAnimation), host.settings().gifAnimation
                                                                   ? widgets::Playing::Looping
                                                                   : widgets::Playing::Still);
    Button1 = AddOkButton();

    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Parented to the grid, so the grid's destruction deletes the delegate.
    StringGrid1->setItemDelegate(new HistoryCellDelegate(StringGrid1));
    StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Fixed sections keep the widths set from kHistoryColumnWidths; the user cannot drag them.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const auto header = HistoryHeader();
    for (int column = 0; column < kHistoryColumns; ++column) {
        const auto c = static_cast<std::size_t>(column);
        StringGrid1->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromStdString(header[c])));
        StringGrid1->setColumnWidth(column, kHistoryColumnWidths[c]);
    }

    // 1. The files that pass their check, up to the first that does not.
    files_ = ListHistoryFiles(ToPath(host_.programFolder()));
    for (const ListedHistoryFile& file : files_) {
        ListBox1->addItem(
            QString::fromStdString(HistoryListItem(file.number, HistoryFileDate(file.modified))));
    }
    // 2. The file chosen before (the last one the first time), or "No History Files".
    memory_.file = ChooseHistoryFile(memory_.file, static_cast<int>(files_.size()));
    // With no file to show, the list gets a single disabled placeholder row. files_ is empty in
    // that case, so ListBox1Click ignores the placeholder.
    if (memory_.file == 0) {
        ListBox1->addItem(qText("No History Files"));
        ListBox1->setEnabled(false);
    } else {
        // The current row is set before the signals below are connected, so it does not trigger
        // ListBox1Click; FillGrid is called directly instead.
        ListBox1->setCurrentRow(memory_.file - 1);
        FillGrid(memory_.file);
        // 5. The grid's row as it was left.
        const int row = std::clamp(memory_.row, 1, std::max(1, StringGrid1->rowCount()));
        if (StringGrid1->rowCount() > 0) {
            StringGrid1->setCurrentCell(row - 1, 0);
        }
    }
    connect(ListBox1, &QListWidget::itemClicked, this, &TFHistory::ListBox1Click);
    // Both a mouse click and a change of the current row (for example with the arrow keys) reload
    // the grid. Clicking the item that is already current reloads it again.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFHistory::ListBox1Click);
}

void TFHistory::ListBox1Click() {
    const int index = ListBox1->currentRow();
    // Rejects −1 (no current row) and any row outside the listed files.
    if (index < 0 || index >= static_cast<int>(files_.size())) {
        return;
    }
    // The file's own number is remembered, not its position in the list.
    memory_.file = files_[static_cast<std::size_t>(index)].number;
    FillGrid(memory_.file);
}

void TFHistory::FillGrid(int number) {
    // 3, 4. The games of the file, checked again; a file that now fails shows none.
    const auto records = ReadHistoryRecords(ToPath(host_.programFolder()), number);
    // ReadHistoryRecords returns nothing when the file fails its check now; the grid then shrinks
    // to zero rows.
    const int rows = records ? static_cast<int>(records->size()) : 0;
    StringGrid1->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto cells = HistoryRowCells((*records)[static_cast<std::size_t>(row)]);
        for (int column = 0; column < kHistoryColumns; ++column) {
            // The grid takes ownership of each new item, and setRowCount above has dropped the
            // items of removed rows.
            StringGrid1->setItem(row, column,
                                 new QTableWidgetItem(QString::fromStdString(
                                     cells[static_cast<std::size_t>(column)])));
        }
    }
}

void TFHistory::ArrangeContent(Look look) {
    const int width = Content()->width();
    const int height = Content()->height();
    // The list's width depends on how many files are listed.
    const int listWidth = HistoryListWidth(static_cast<int>(files_.size()));
    // The list, the animation and OK on the left; the grid on the right.
    const int buttonTop = height - kMargin - widgets::kDefaultButtonHeight;
    const int animationTop = buttonTop - kGap - kAnimationSide;
    ListBox1->setGeometry(kMargin, kMargin, listWidth, animationTop - kGap - kMargin);
    Animation->setGeometry(kMargin + (listWidth - kAnimationSide) / 2, animationTop, kAnimationSide,
                           kAnimationSide);
    Button1->setGeometry(kMargin, buttonTop, listWidth, widgets::kDefaultButtonHeight);
    const int gridLeft = kMargin + listWidth + kGap;
    // The grid fills everything to the right of the list, with margins all round.
    StringGrid1->setGeometry(gridLeft, kMargin, width - gridLeft - kMargin, height - 2 * kMargin);
    // The list and the grid in the look's colours, their texts a little smaller.
    const QPalette system = QApplication::palette();
    // Only Base and Text follow the look (the purple field colours, or the system's). Window is
    // always reset to the system colour.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ListBox1),
                                    static_cast<QAbstractItemView*>(StringGrid1)}) {
        QPalette palette = view->palette();
        const bool purple = look == Look::Purple;
        palette.setColor(QPalette::Base, purple ? ToQColor(widgets::kPurpleFieldColour)
                                                : system.color(QPalette::Base));
        palette.setColor(QPalette::Text, purple ? ToQColor(widgets::kPurpleFieldText)
                                                : system.color(QPalette::Text));
        palette.setColor(QPalette::Window, system.color(QPalette::Window));
        view->setPalette(palette);
        view->setFont(RoleFont(widgets::FontRole::Small, kGridFontHeight));
    }
}

void TFHistory::done(int result) {
    // Stored 1-based. With no selected row the previously remembered row is kept.
    if (StringGrid1->currentRow() >= 0) {
        memory_.row = StringGrid1->currentRow() + 1;
    }
    TDesignedForm::done(result);
}

void ShowHistory(ClubHost& host, QWidget* parent) {
    // One memory for the whole run, starting from its default values; each opening reads it and
    // updates it.
    static HistoryMemory memory;
    OpenModal<TFHistory>(host, OpeningSound::WindowOpens, host, memory, parent);
}

}  // namespace falbrin::records
