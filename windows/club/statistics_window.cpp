/*
 * Shows a modal window with a grid of figures in one of two modes, a painted header band with the
 * mode's title, a switch button and a note line. The constructor builds every widget and an empty
 * item for each cell, then calls FillGrid. FillGrid reads local figures from a file at once, or
 * asks the host for the service's sums and fills the grid when the callback runs. ShowGrid writes
 * the cells, title and switch caption and repaints the header. The mode lives in a
 * StatisticsMemory that ShowStatistics keeps for the whole run, so each opening starts in the last
 * mode chosen.
 */
#include "windows/club/statistics_window.h"
#include "windows/shared/modal_window.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <filesystem>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "records/file_bytes.h"
#include "records/statistics.h"

namespace falbrin::records {

namespace {

using widgets::Look;
using widgets::TZibCardsButton;

// Where the parts of the window lie, in pixels.
constexpr int kMargin = 20;
constexpr int kHeaderTop = 12;
constexpr int kHeaderHeight = 52;
constexpr int kGridTop = 74;
constexpr int kRowHeight = 22;
// The grid's width is the sum of these, 240 + 120 + 120 = 480, and ArrangeContent centres it: in a
// content area 600 wide it starts at (600 - 480) / 2 = 60.
constexpr std::array<int, kStatisticsGridColumns> kColumnWidths{240, 120, 120};
constexpr int kButtonsTop = 500;
constexpr int kSwitchWidth = 260;
constexpr int kOkWidth = 120;
constexpr int kNoteTop = 536;
constexpr int kNoteHeight = 18;
constexpr int kCellPadding = 6;
constexpr int kTitleHeight = 26;
constexpr int kTitleTop = 10;
/// The header's colours: a deep blue band that lightens downwards.
constexpr ColourValue kHeaderTopColour = 0x802000;
constexpr ColourValue kHeaderBottomColour = 0xE0A060;
constexpr ColourValue kCellText = 0;

/// Paints a cell on its row's tint fading to white, inside a grey frame; labels from the left,
/// figures centred.
class TintedCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // QRect's right() and bottom() are inclusive, so the gradient takes right() + 1 and bottom() +
    // 1 to cover the whole cell, while the frame is drawn on the inclusive edges; save and restore
    // keep pen and font changes from leaking into the next cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        painter->save();
        DrawVerticalGradient(*painter, r.left(), r.top(), r.right() + 1, r.bottom() + 1,
                             StatisticsRowTint(index.row()), kColourWhite);
        painter->setPen(ToQColor(kCellFrame));
        DrawFrameOutline(*painter, r.left(), r.top(), r.right(), r.bottom());
        painter->setPen(ToQColor(kCellText));
        painter->setFont(option.font);
        // Column 0 holds the labels; every other column holds figures.
        const Qt::Alignment alignment =
            index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        // The text stays 6 pixels inside the frame on both sides.
        painter->drawText(r.adjusted(kCellPadding, 0, -kCellPadding, 0), alignment,
                          index.data().toString());
        painter->restore();
    }
};

}  // namespace

TFormStat::TFormStat(ClubHost& host, StatisticsMemory& memory, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormStat, host, parent),
      host_(host),
      memory_(memory) {
    setWindowTitle(qText("Statistics"));
    QWidget* content = Content();
    Image2 = new QLabel(content);
    // Each cell gets an item here, once; ShowGrid writes through item(row, column) and relies on
    // it being there.
    StringGrid1 = new QTableWidget(kStatisticsGridRows, kStatisticsGridColumns, content);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(false);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Parented to the grid, the delegate is deleted with it.
    StringGrid1->setItemDelegate(new TintedCellDelegate(StringGrid1));
    for (int column = 0; column < kStatisticsGridColumns; ++column) {
        StringGrid1->setColumnWidth(column, kColumnWidths[static_cast<std::size_t>(column)]);
    }
    for (int row = 0; row < kStatisticsGridRows; ++row) {
        StringGrid1->setRowHeight(row, kRowHeight);
        for (int column = 0; column < kStatisticsGridColumns; ++column) {
            StringGrid1->setItem(row, column, new QTableWidgetItem);
        }
    }
    Button1 = AddOkButton();
    Button2 = new TZibCardsButton(content);
    Label1 = new QLabel(content);
    Label1->setAlignment(Qt::AlignCenter);
    connect(Button2, &QPushButton::clicked, this, &TFormStat::Button2Click);
    // PaintHeader skips while the header label has no width; ArrangeContent paints it again once
    // the label is placed.
    FillGrid();
}

void TFormStat::FillGrid() {
    // 3, 4. The local figures of the file, or the service's sums ("No Connect" without them).
    const bool local = memory_.mode == StatisticsMode::kLocal;
    if (local) {
        const std::filesystem::path file = ToPath(host_.programFolder()) / kStatisticsFileName;
        // Local figures never count as a missing connection.
        ShowGrid(ReadLocalStatistics(file), false);
        // The local figures also count the games against the strong computer, once there are
        // any; the note about the global figures stands otherwise.
        const auto bytes = ReadFileBytes(file);
        // A file that cannot be read gives 0 strong games, so the note about the global figures is
        // shown.
        ShowStrongGames(bytes ? ParseStrongGames(*bytes) : 0);
        return;
    }
    ShowStrongGames(0);
    // The service's sums fill the grid when they come; a switch back meanwhile drops them.
    const int asked = ++gridAsked_;
    host_.readDealCounters(this, [this, asked](std::optional<StatisticsValues> values) {
        if (asked == gridAsked_) {
            // An empty answer fills the grid with values absent and noConnect set.
            ShowGrid(values, !values);
        }
    });
}

void TFormStat::ShowStrongGames(long long strongGames) {
    // Only a positive count is shown; 0 or less gives the note about the global figures.
    Label1->setText(strongGames > 0 ? qText("Games against the strong computer:") +
                                          QLatin1Char(' ') + QString::number(strongGames)
                                    : qText("Global statistics starting with version 5.4"));
}

void TFormStat::ShowGrid(const std::optional<StatisticsValues>& values, bool noConnect) {
    const StatisticsGrid grid = BuildStatisticsGrid(values, noConnect);
    for (int row = 0; row < kStatisticsGridRows; ++row) {
        for (int column = 0; column < kStatisticsGridColumns; ++column) {
            StringGrid1->item(row, column)
                ->setText(QString::fromStdString(
                    grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
        }
    }
    // 6. The header's title and the switch's caption.
    title_ = QString::fromStdString(StatisticsTitle(memory_.mode));
    Button2->setText(QString::fromStdString(StatisticsSwitchCaption(memory_.mode)));
    PaintHeader();
}

void TFormStat::PaintHeader() {
    // A band lightening downwards with the title written in yellow over a shadow.
    if (Image2->width() <= 0) {
        return;
    }
    // The band is drawn off-screen at the label's size and ended before being set as the label's
    // pixmap.
    QImage band(Image2->size(), QImage::Format_RGB32);
    QPainter p(&band);
    DrawVerticalGradient(p, 0, 0, band.width(), band.height(), kHeaderTopColour,
                         kHeaderBottomColour);
    p.setFont(RoleFont(widgets::FontRole::Large, kTitleHeight, true));
    DrawShadowText(p, title_, 0, band.width(), kTitleTop, 'c', widgets::kTitleYellow);
    p.end();
    Image2->setPixmap(QPixmap::fromImage(band));
}

void TFormStat::Button2Click() {
    // Because memory_ is the static StatisticsMemory of ShowStatistics, the new mode also holds
    // for the next opening.
    memory_.mode = OtherMode(memory_.mode);
    FillGrid();
}

void TFormStat::ArrangeContent(Look) {
    const int width = Content()->width();
    Image2->setGeometry(kMargin, kHeaderTop, width - 2 * kMargin, kHeaderHeight);
    PaintHeader();
    int gridWidth = 0;
    for (const int w : kColumnWidths) {
        gridWidth += w;
    }
    StringGrid1->setGeometry((width - gridWidth) / 2, kGridTop, gridWidth,
                             kRowHeight * kStatisticsGridRows);
    StringGrid1->setFont(RoleFont(widgets::FontRole::Small, widgets::kWindowTextHeight));
    Button2->setGeometry(kMargin, kButtonsTop, kSwitchWidth, widgets::kDefaultButtonHeight);
    Button1->setGeometry(width - kMargin - kOkWidth, kButtonsTop, kOkWidth,
                         widgets::kDefaultButtonHeight);
    Label1->setGeometry(kMargin, kNoteTop, width - 2 * kMargin, kNoteHeight);
}

void ShowStatistics(ClubHost& host, QWidget* parent) {
    // Initialised once, on the first call, in local mode, and shared by every later window.
    static StatisticsMemory memory;
    OpenModal<TFormStat>(host, OpeningSound::WindowOpens, host, memory, parent);
}

}  // namespace falbrin::records
