/*
 * Shows the World Top Ten. Seven view buttons choose what the upper list holds, read either from
 * the service (account ratings, a board, the tournament with its sort) or from a local file. The
 * platform icons choose the board of a lower list drawn at half scale, with its ranking, its
 * number of games and the player's own entries. Each list is painted into an image set on a
 * QLabel, first as "Please, wait..." and then with the answer; a new draw cancels the ticket of
 * the last one, so a late answer cannot paint over it. Text copies of what is drawn are kept
 * beside the images. One timer brings back the hidden refresh button, and another moves the glyph
 * of the chosen view.
 */
#include "windows/online/top_ten_reader.h"

#include <QPainter>

#include "client/world_top_ten.h"
#include "common/cp1251.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "records/top_ten_list.h"
#include "widgets/balloon_text.h"
#include "widgets/png_resource.h"
#include "windows/online/board_pictures.h"
#include "windows/online/top_ten_view_glyphs.h"
#include "windows/shared/modal_window.h"

namespace falbrin::net {

namespace {

using widgets::TZibCardsButton;

constexpr int kWindowWidth = 820;
/// What the two lists and the view buttons need below the band beyond the row's height.
constexpr int kExtraHeight = 60;
constexpr int kMargin = 10;
constexpr int kViewButtonWidth = 170;
constexpr int kViewButtonHeight = 36;
constexpr int kViewButtonStep = 44;
// Worked out, the list starts at 10 + 170 + 10 = 190, just right of the view buttons.
constexpr int kListLeft = kMargin + kViewButtonWidth + kMargin;
constexpr int kLowerTop = kMargin + kMainListHeight + 12;
constexpr int kIconSize = 40;
constexpr int kSideLeft = kListLeft + kMainListWidth + 14;
// The side column fills the width the main list leaves, keeping the right margin.
constexpr int kSideWidth = kWindowWidth - kSideLeft - kMargin;
constexpr int kRefreshMs = 10000;
/// The lower list is drawn in a space twice its size.
constexpr double kLowerScale = 0.5;

const QColor kListTop(255, 252, 236);
const QColor kListBottom(232, 222, 190);
const QColor kTitleColour(128, 0, 0);
const QColor kRowColour(0, 0, 128);

// Kept at file scope, so the view shown last survives the window and is what LastView reports; it
// is 3 until a view is shown.
int lastView = 3;

QImage ListCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_RGB32);
    QPainter p(&canvas);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, kListTop);
    fill.setColorAt(1, kListBottom);
    p.fillRect(canvas.rect(), fill);
    p.setPen(QColor(128, 0, 0));
    // The rectangle is shrunk by one pixel because a one-pixel outline is drawn one pixel wider
    // and taller than its rectangle, which would put its right and bottom edges off the image.
    p.drawRect(canvas.rect().adjusted(0, 0, -1, -1));
    return canvas;
}

QFont ListFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel sizes keep the text fitting the fixed coordinates of the lists whatever the screen's
    // density.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void RightText(QPainter& p, int right, int baseline, const QString& text) {
    // Right-aligns by starting at right minus the text's advance: text 30 pixels wide ending at
    // 505 starts at 475.
    p.drawText(right - p.fontMetrics().horizontalAdvance(text), baseline, text);
}

}  // namespace

int TFormServerRead::LastView() {
    return lastView;
}

TFormServerRead::TFormServerRead(OnlineContext& context, int view, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormServerRead, context.host, parent),
      context_(context) {
    setWindowTitle(qText("World Top Ten"));
    QWidget* content = Content();
    static constexpr std::array<const char*, 7> kViewCaptions{
        "Account rating", "Account series", "Windows",  "Android",
        "Tournament",     "Local games",    "Net games"};
    for (std::size_t i = 0; i < ViewButtons.size(); ++i) {
        ViewButtons[i] = new TZibCardsButton(qText(kViewCaptions[i]), content);
        // Views are numbered from 1, so button i shows view i + 1.
        const int number = static_cast<int>(i) + 1;
        ViewButtons[i]->SetLayout(widgets::GlyphLayout::Left);
        ViewButtons[i]->setToolTip(
            widgets::BalloonText(qText(kViewCaptions[i]), qText(ViewOf(number).title).toUpper()));
        connect(ViewButtons[i], &QPushButton::released, this, [this] {
            // Releasing lifts the button; the one of the view shown is pressed again.
            QTimer::singleShot(0, this, [this] { ShowViewButtons(); });
        });
        connect(ViewButtons[i], &QPushButton::clicked, this, [this, number] {
            Host().playSound(SoundName(game::sound::kWindowOpens));
            ShowView(number);
        });
    }
    Image1 = new QLabel(content);
    Image2 = new QLabel(content);
    static const std::array<QString, 3> kPlatformPictures{
        QStringLiteral("Windows"), QStringLiteral("Android"), QStringLiteral("Account48")};
    static constexpr std::array<const char*, 3> kPlatformHints{"Windows", "Android", "Account"};
    for (std::size_t i = 0; i < PlatformIcons.size(); ++i) {
        PlatformIcons[i] = new QToolButton(content);
        PlatformIcons[i]->setIcon(
            QPixmap::fromImage(widgets::ReadPngResource(kPlatformPictures[i])));
        PlatformIcons[i]->setIconSize(QSize(kIconSize - 8, kIconSize - 8));
        PlatformIcons[i]->setCheckable(true);
        PlatformIcons[i]->setToolTip(qText(kPlatformHints[i]));
        // Platforms count from 1 as well, in the order of the pictures: Windows 1, Android 2,
        // account 3.
        const int platform = static_cast<int>(i) + 1;
        connect(PlatformIcons[i], &QToolButton::clicked, this,
                [this, platform] { ChoosePlatform(platform); });
    }
    static constexpr std::array<const char*, 3> kSortCaptions{"Score", "Rating", "Games"};
    // The three sort kinds go to the tournament read and to TournamentEntry::Value; the zones are
    // shown only in view 5.
    static constexpr std::array<char, 3> kSortKinds{'s', 'r', 'k'};
    for (std::size_t i = 0; i < SortZones.size(); ++i) {
        SortZones[i] = new QToolButton(content);
        SortZones[i]->setText(qText(kSortCaptions[i]));
        SortZones[i]->setCheckable(true);
        const char kind = kSortKinds[i];
        connect(SortZones[i], &QToolButton::clicked, this, [this, kind] { ChooseSort(kind); });
    }
    Image3 = MakeRefreshButton(content);
    connect(Image3, &QToolButton::clicked, this, &TFormServerRead::Refresh);
    Button1 = AddOkButton();
    Button2 = new TZibCardsButton(qText("Passport"), content);
    connect(Button2, &QPushButton::clicked, this, &TFormServerRead::Button2Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(kRefreshMs);
    // The timer keeps running, so after a refresh hides the button it comes back at the next tick,
    // at most 10 seconds later.
    connect(Timer1, &QTimer::timeout, Image3, &QWidget::show);
    Timer1->start();
    TimerViews = new QTimer(this);
    TimerViews->setInterval(kViewGlyphFrameMs);
    connect(TimerViews, &QTimer::timeout, this, &TFormServerRead::AnimateViewButton);
    // Without the animation setting the timer never runs, and ShowViewButtons gives every button
    // its still glyph (frame -1).
    if (context_.host.settings().gifAnimation) {
        TimerViews->start();
    }
    PlatformIcons[0]->setChecked(true);
    SortZones[0]->setChecked(true);
    // Both lists start reading at once: the upper one for the view asked for, the lower one for
    // the current platform.
    ShowView(view);
    DrawLowerList();
}

int TFormServerRead::ClientWidth() const {
    return kWindowWidth;
}

int TFormServerRead::ClientHeight(int rowHeight) const {
    return rowHeight + kExtraHeight;
}

void TFormServerRead::ArrangeContent(widgets::Look) {
    for (std::size_t i = 0; i < ViewButtons.size(); ++i) {
        ViewButtons[i]->setGeometry(kMargin, kMargin + static_cast<int>(i) * kViewButtonStep,
                                    kViewButtonWidth, kViewButtonHeight);
    }
    Image1->setGeometry(kListLeft, kMargin, kMainListWidth, kMainListHeight);
    Image2->setGeometry(kListLeft, kLowerTop, kLowerListWidth, kLowerListHeight);
    for (std::size_t i = 0; i < PlatformIcons.size(); ++i) {
        // The icons stack down the gap left of the lower list, 48 pixels apart, starting level
        // with its top.
        PlatformIcons[i]->setGeometry(kListLeft - kIconSize - kMargin,
                                      kLowerTop + static_cast<int>(i) * (kIconSize + 8), kIconSize,
                                      kIconSize);
    }
    for (std::size_t i = 0; i < SortZones.size(); ++i) {
        SortZones[i]->setGeometry(kSideLeft, kMargin + static_cast<int>(i) * 30, kSideWidth, 26);
    }
    Image3->setGeometry(kSideLeft, kMargin + 100, 40, 40);
    const int width = Content()->width();
    const int height = Content()->height();
    const int buttonWidth = width - kSideLeft - kMargin;
    Button1->setGeometry(kSideLeft, height - kMargin - widgets::kDefaultButtonHeight, buttonWidth,
                         widgets::kDefaultButtonHeight);
    // Passport sits above OK. For a button height b, OK's top is height - 10 - b and Passport's is
    // height - 2 * (10 + b), which leaves a 10-pixel gap.
    Button2->setGeometry(kSideLeft, height - 2 * (kMargin + widgets::kDefaultButtonHeight),
                         buttonWidth, widgets::kDefaultButtonHeight);
}

void TFormServerRead::ShowViewButtons() {
    for (std::size_t i = 0; i < ViewButtons.size(); ++i) {
        // The button of the view shown stays pressed and moves; the others stand still.
        const int number = static_cast<int>(i) + 1;
        ViewButtons[i]->setDown(number == view_);
        ViewButtons[i]->SetGlyph(
            ViewGlyph(number, number == view_ && TimerViews->isActive() ? viewFrame_ : -1));
    }
}

void TFormServerRead::AnimateViewButton() {
    // Frames wrap to 0 after the last one; view_ counts from 1, so its button is at view_ - 1.
    viewFrame_ = (viewFrame_ + 1) % kViewGlyphFrames;
    ViewButtons[static_cast<std::size_t>(view_ - 1)]->SetGlyph(ViewGlyph(view_, viewFrame_));
}

void TFormServerRead::ShowView(int view) {
    // view_ takes the number of the view ViewOf returns, not the argument as given, and lastView
    // remembers it for the next window.
    view_ = ViewOf(view).number;
    lastView = view_;
    ShowViewButtons();
    for (QToolButton* zone : SortZones) {
        // The sort zones show only in view 5, the one whose read carries kind_.
        zone->setVisible(view_ == 5);
    }
    DrawMainList();
}

void TFormServerRead::ChoosePlatform(int platform) {
    for (std::size_t i = 0; i < PlatformIcons.size(); ++i) {
        // The checks are set before the early return: a checkable button clicked while checked
        // unchecks itself, and this checks it again.
        PlatformIcons[i]->setChecked(static_cast<int>(i) + 1 == platform);
    }
    // Choosing the platform already shown plays no sound and reads nothing.
    if (platform == platform_) {
        return;
    }
    Host().playSound(SoundName(game::sound::kWindowOpens));
    platform_ = platform;
    DrawMainList();
    DrawLowerList();
}

void TFormServerRead::ChooseSort(char kind) {
    static constexpr std::array<char, 3> kKinds{'s', 'r', 'k'};
    for (std::size_t i = 0; i < SortZones.size(); ++i) {
        SortZones[i]->setChecked(kKinds[i] == kind);
    }
    // Unlike the platform, the same sort chosen again still reads the list anew.
    kind_ = kind;
    DrawMainList();
}

void TFormServerRead::Refresh() {
    DrawMainList();
    DrawLowerList();
    Image3->hide();
}

void TFormServerRead::Button2Click() {
    // The passport window sounds as it opens.
    if (context_.openPassport) {
        context_.openPassport();
    } else {
        Host().playSound(SoundName(game::sound::kWindowOpens));
    }
    // The lower list's third read asks for the passport's nick and city, so it is read again after
    // the passport window, which openPassport shows modally.
    DrawLowerList();
}

std::array<TFormServerRead::ListRow, kTopTenRows> TFormServerRead::ServiceRows(
    const WebCallResult& result) const {
    std::array<ListRow, kTopTenRows> rows;
    // Rows are built from the read whatever its success; for a failed read PaintMainList draws "No
    // Connect" and ignores them. The local sources are filled by DrawMainList instead, so their
    // rows stay default here.
    switch (ViewOf(view_).source) {
        case ViewSource::AccountRatings: {
            const std::vector<RatingEntry> entries = RatingEntries(result);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const RatingEntry& e = entries[i];
                rows[i] = {e.Empty(),
                           e.country,
                           e.sex,
                           ServiceText(e.nick),
                           ServiceText(e.city),
                           QString::fromStdString(RatingText(e.rating))};
            }
            break;
        }
        case ViewSource::Board: {
            const std::vector<BoardEntry> entries = BoardEntries(result);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const BoardEntry& e = entries[i];
                rows[i] = {e.Empty(),           e.country,           e.sex,
                           ServiceText(e.nick), ServiceText(e.city), QString::number(e.score)};
            }
            break;
        }
        case ViewSource::Tournament: {
            const std::vector<TournamentEntry> entries = TournamentEntries(result);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const TournamentEntry& e = entries[i];
                // The tournament row shows the value for the sort chosen, so kind_ decides the
                // figure shown as well as the kind sent with the read.
                rows[i] = {
                    e.Empty(),           e.country,           e.sex,
                    ServiceText(e.nick), ServiceText(e.city), QString::number(e.Value(kind_))};
            }
            break;
        }
        case ViewSource::LocalComputer:
        case ViewSource::LocalNetwork:
            break;
    }
    return rows;
}

void TFormServerRead::DrawMainList() {
    const TopTenView& view = ViewOf(view_);
    // A new view or sort gives up the answer of the last one.
    if (mainRequest_) {
        mainRequest_->Cancel();
    }
    WebCallInput input;
    switch (view.source) {
        case ViewSource::AccountRatings:
            input = {WebOperation::ReadTopTen, {}};
            break;
        case ViewSource::Board:
            input = {WebOperation::ReadBoard, {{"gid", std::to_string(view.board)}}};
            break;
        case ViewSource::Tournament:
            input = {WebOperation::ReadTourTopTen, {}};
            input.kind = kind_;
            break;
        case ViewSource::LocalComputer:
        case ViewSource::LocalNetwork: {
            // The local lists are read from the player's folder at once and painted without a
            // request; the pending ticket was already cancelled above, so its answer cannot
            // overwrite them.
            const bool network = view.source == ViewSource::LocalNetwork;
            const records::TopTenList list = records::LoadTopTenList(
                context_.programFolder / (network ? "Falbrin.net" : "Falbrin.clb"));
            std::array<ListRow, kTopTenRows> rows;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const records::TopTenRow& r = list[i];
                // Local rows carry only a name and a score; the country, the sex and the second
                // column stay empty.
                rows[i].empty = r.name.empty();
                rows[i].first = QString::fromStdString(r.name);
                rows[i].value = QString::fromStdString(r.score);
            }
            PaintMainList(ListState::Shown, rows);
            return;
        }
    }
    // The waiting picture shows until the answer is in; the answer is dropped if the window has
    // gone or the ticket was cancelled.
    PaintMainList(ListState::Waiting, {});
    mainRequest_ = context_.service.Ask(input, this, [this](const WebCallResult& result) {
        PaintMainList(result.success ? ListState::Shown : ListState::NoConnect,
                      ServiceRows(result));
    });
}

void TFormServerRead::PaintMainList(ListState state, const std::array<ListRow, kTopTenRows>& rows) {
    const TopTenView& view = ViewOf(view_);
    QImage canvas = ListCanvas(kMainListWidth, kMainListHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(ListFont(16, true));
    p.setPen(kTitleColour);
    p.drawText(QRect(0, 4, kMainListWidth, 24), Qt::AlignCenter, qText(view.title).toUpper());
    // mainRows_ ends up holding what the picture shows: the message alone or one text per drawn
    // row.
    mainRows_.clear();
    if (state == ListState::Waiting) {
        p.setFont(ListFont(16, true));
        p.setPen(kRowColour);
        p.drawText(canvas.rect(), Qt::AlignCenter, qText("Please, wait..."));
        mainRows_ << qText("Please, wait...");
    } else if (state == ListState::NoConnect) {
        DrawNoConnect(p, canvas.rect());
        mainRows_ << qText("No Connect");
    } else {
        const bool local =
            view.source == ViewSource::LocalComputer || view.source == ViewSource::LocalNetwork;
        p.setFont(ListFont(13));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ListRow& row = rows[i];
            if (row.empty) {
                continue;
            }
            // Rows are 31 pixels apart below the title: row 0 sits at y 47 with its baseline at
            // 60, and row 9 sits at y 326.
            const int y = 31 * static_cast<int>(i + 1) + 16;
            const int baseline = y + 13;
            // The first three places are red.
            p.setPen(i < 3 ? QColor(Qt::red) : kRowColour);
            p.drawText(15, baseline, QString::number(i + 1) + QLatin1Char('.'));
            if (!local) {
                DrawPlayerMarks(p, context_, row.country, row.sex, QPoint(45, y + 2),
                                QPoint(75, y));
            }
            // Local rows have no flag or sex mark, so the name moves left from 105 to 45.
            p.drawText(local ? 45 : 105, baseline, row.first);
            p.drawText(255, baseline, row.second);
            RightText(p, 505, baseline, row.value);
            // simplified() folds the blanks left by empty columns, so a local row gives "1. Name
            // 120" rather than a double blank.
            mainRows_ << QStringList{QString::number(i + 1) + QLatin1Char('.'), row.first,
                                     row.second, row.value}
                             .join(QLatin1Char(' '))
                             .simplified();
        }
        // An answer without a single entry says so, rather than leaving the list blank.
        if (mainRows_.isEmpty()) {
            p.setFont(ListFont(16, true));
            p.setPen(kRowColour);
            p.drawText(canvas.rect(), Qt::AlignCenter, qText("No entries yet"));
            mainRows_ << qText("No entries yet");
        }
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(canvas));
}

void TFormServerRead::DrawLowerList() {
    const int board = PlatformBoard(platform_);
    const std::string boardText = std::to_string(board);
    const Settings& settings = context_.host.settings();
    if (lowerRequest_) {
        lowerRequest_->Cancel();
    }
    // A null result paints the waiting picture.
    PaintLowerList(nullptr);
    // The three reads go out together and come back in this order, which PaintLowerList relies on:
    // the board's ranking, its number of games, and the player's own entries found by nick and
    // city in Windows-1251.
    lowerRequest_ = context_.service.AskAll(
        {{WebOperation::ReadBoard, {{"gid", boardText}}},
         {WebOperation::ReadBoardSize, {{"rgid", boardText}}},
         {WebOperation::ReadPlayerBoard,
          {{"gid", boardText},
           {"nick", ServiceBytes(settings.topTenNick)},
           {"city", ServiceBytes(settings.topTenCity)}}}},
        this, [this](const std::vector<WebCallResult>& results) { PaintLowerList(&results); });
}

void TFormServerRead::PaintLowerList(const std::vector<WebCallResult>* results) {
    // For platform 1 the place is the city alone; otherwise the country's short name comes before
    // it, or the raw code text when there is no name lookup.
    const auto place = [this](const BoardEntry& e) {
        if (platform_ == 1) {
            return ServiceText(e.city);
        }
        const QString country = context_.countryShortName ? context_.countryShortName(e.country)
                                                          : ServiceText(e.country);
        return country + QStringLiteral(", ") + ServiceText(e.city);
    };

    QImage canvas = ListCanvas(kLowerListWidth, kLowerListHeight);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(kLowerScale, kLowerScale);
    p.setFont(ListFont(20));
    rankingRows_.clear();
    ownRows_.clear();
    if (!results) {
        // The three reads are out: the list says so until they are in.
        p.setPen(kRowColour);
        p.drawText(QRect(0, 0, 640, 400), Qt::AlignCenter, qText("Please, wait..."));
        rankingRows_ << qText("Please, wait...");
        ownRows_ << qText("Please, wait...");
        boardSize_ = qText("Please, wait...");
        p.end();
        Image2->setPixmap(QPixmap::fromImage(canvas));
        return;
    }
    const WebCallResult& ranking = (*results)[0];
    const WebCallResult& size = (*results)[1];
    const WebCallResult& own = (*results)[2];
    // The three parts fail independently: a failed ranking still leaves the count and the own
    // entries drawn.
    if (!ranking.success) {
        DrawNoConnect(p, QRect(0, 180, 640, 40));
        rankingRows_ << qText("No Connect");
    } else {
        const std::vector<BoardEntry> entries = BoardEntries(ranking);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const BoardEntry& e = entries[i];
            if (e.Empty()) {
                continue;
            }
            // Ranking rows are 20 apart from the top: row 0 sits at y 10 with its baseline at 27,
            // and row 9 sits at y 190.
            const int y = 20 * static_cast<int>(i + 1) + 50 - 60;
            const int baseline = y + 17;
            p.setPen(i < 3 ? QColor(Qt::red) : kRowColour);
            p.drawText(72, baseline, QString::number(i + 1) + QLatin1Char('.'));
            DrawPlayerMarks(p, context_, e.country, e.sex, QPoint(100, y + 3), QPoint(130, y + 1));
            p.drawText(160, baseline, ServiceText(e.nick));
            p.drawText(310, baseline, place(e));
            RightText(p, 610, baseline, QString::number(e.score));
            rankingRows_ << QStringList{QString::number(i + 1) + QLatin1Char('.'),
                                        ServiceText(e.nick), place(e), QString::number(e.score)}
                                .join(QLatin1Char(' '));
        }
    }
    p.setPen(kTitleColour);
    // The count is the answer's text as it came, unparsed.
    boardSize_ = size.success ? QString::fromStdString(size.result) : qText("No Connect");
    const QString& count = boardSize_;
    p.drawText(QRect(0, 212, 640, 24), Qt::AlignCenter,
               qText("Number of games") + QStringLiteral(": ") + count);
    if (!own.success) {
        DrawNoConnect(p, QRect(0, 300, 640, 40));
        ownRows_ << qText("No Connect");
    } else {
        const std::vector<BoardEntry> entries = BoardEntries(own);
        p.setPen(kRowColour);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const BoardEntry& e = entries[i];
            if (e.Empty()) {
                continue;
            }
            // The player's own rows start below the count: row 0 has its baseline at 267, and each
            // later row is 20 lower.
            const int baseline = 20 * static_cast<int>(i + 1) + 230 + 17;
            // Own rows are numbered by the place the entry holds on the board, not by their order
            // in the answer.
            p.drawText(180, baseline, QString::number(e.place) + QLatin1Char('.'));
            p.drawText(240, baseline, place(e));
            RightText(p, 450, baseline, QString::number(e.score));
            ownRows_ << QStringList{QString::number(e.place) + QLatin1Char('.'), place(e),
                                    QString::number(e.score)}
                            .join(QLatin1Char(' '));
        }
    }
    p.end();
    Image2->setPixmap(QPixmap::fromImage(canvas));
}

void OpenWorldTopTen(OnlineContext& context, int view, QWidget* parent) {
    // With the boards paused by the status page, only a notice shows and no window opens.
    if (context.service.boardsPaused) {
        context.host.showNotice(qText("World Top Ten Tournament is temporarily unavailable!"));
        return;
    }
    records::OpenModal<TFormServerRead>(context.host, records::OpeningSound::WindowOpens, context,
                                        view, parent);
}

}  // namespace falbrin::net
