#include "windows/club/world_stats_window.h"

#include <QInputDialog>

#include "common/qt_text.h"
#include "common/settings.h"
#include "game/word.h"
#include "windows/club/value_rows.h"
#include "windows/shared/modal_window.h"

namespace falbrin::records {

namespace {

using widgets::Look;
using widgets::TZibCardsButton;

// Where the parts of the window lie in the content area, in pixels.
constexpr int kMargin = 16;
constexpr int kFirstLine = 14;
constexpr int kLineStep = 26;
constexpr int kLineHeight = 22;
constexpr int kValueWidth = 80;
constexpr int kNoteTop = 282;
constexpr int kButtonWidth = 214;
constexpr int kOkWidth = 100;
constexpr int kButtonBottomGap = 16;
constexpr int kLineFontHeight = 13;
/// The longest nick of the passport.
constexpr qsizetype kNickLimit = 12;
/// The counter that a like raises, and the one that shows the last nick.
constexpr std::size_t kLikes = 2;
constexpr std::size_t kLastLike = 3;

/// The names of the counters, in the order of the service's answer.
constexpr std::array<game::WordKey, kUsageCounters> kCounterNames{{
    game::Word("Number of starts"),
    game::Word("Number of unique starts"),
    game::Word("Likes"),
    game::Word("Last Like"),
    game::Word("Games played with PC"),
    game::Word("Cycles played with PC"),
    game::Word("Winning people (game with PC)"),
    game::Word("Loss of people (game with PC)"),
    game::Word("Games played Net"),
    game::Word("Games played Online"),
}};

}  // namespace

UsageCounters ShownUsageCounters(const std::optional<UsageCounters>& read) {
    if (read) {
        return *read;
    }
    UsageCounters shown;
    shown[0] = qText("No Connect");
    return shown;
}

TFStat::TFStat(ClubHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFStat, host, parent), host_(host) {
    setWindowTitle(qText("Statistics"));
    QWidget* content = Content();
    for (std::size_t i = 0; i < kCounterNames.size(); ++i) {
        Labels[i] = new QLabel(qText(kCounterNames[i].english) + QLatin1Char(':'), content);
        Values[i] = new QLabel(i == 0 ? qText("Please, wait...") : QString(), content);
    }
    AlignValues(Values);
    Label0 = new QLabel(qText("This statistic is maintained since version 5.2"), content);
    Label0->setAlignment(Qt::AlignCenter);
    Button1 = AddOkButton();
    Button2 = new TZibCardsButton(qText("I like this game!"), content);
    Button2->setEnabled(!host.settings().likeSent);
    connect(Button2, &QPushButton::clicked, this, &TFStat::Button2Click);
    // The values fill in when the service answers.
    host.readUsageCounters(this, [this](std::optional<UsageCounters> read) {
        const UsageCounters values = ShownUsageCounters(read);
        for (std::size_t i = 0; i < Values.size(); ++i) {
            Values[i]->setText(values[i]);
        }
    });
}

void TFStat::Button2Click() {
    Settings& settings = host_.settings();
    QString nick = QString::fromStdString(settings.topTenNick);
    // 1. A passport without a nick asks for one until it passes the check; cancel ends here.
    if (settings.topTenNick == kDefaultNick) {
        do {
            bool accepted = false;
            nick = QInputDialog::getText(this, qText("Nick"), qText("Nick"), QLineEdit::Normal,
                                         nick, &accepted)
                       .left(kNickLimit);
            if (!accepted) {
                return;
            }
        } while (!host_.passportNickValid(nick));
        settings.topTenNick = nick.toStdString();
    }
    // 2. The like; on success it is counted, shown and remembered. The button takes no second
    //    click while the service is asked.
    Button2->setEnabled(false);
    host_.countLike(this, nick, [this, nick](bool counted) { LikeCounted(nick, counted); });
}

void TFStat::LikeCounted(const QString& nick, bool liked) {
    Settings& settings = host_.settings();
    if (!liked) {
        Button2->setEnabled(!settings.likeSent);
        return;
    }
    bool counted = false;
    const int likes = Values[kLikes]->text().toInt(&counted);
    if (counted) {
        Values[kLikes]->setText(QString::number(likes + 1));
    }
    Values[kLastLike]->setText(nick);
    settings.likeSent = true;
    host_.saveSettings();
}

void TFStat::ArrangeContent(Look) {
    const int width = Content()->width();
    const int height = Content()->height();
    PlaceValueRows(Labels, Values,
                   {QRect(kMargin, kFirstLine, width - 2 * kMargin, height), kLineStep, kLineHeight,
                    kValueWidth},
                   RoleFont(widgets::FontRole::Small, kLineFontHeight),
                   RoleFont(widgets::FontRole::Small, kLineFontHeight, true));
    Label0->setGeometry(kMargin, kNoteTop, width - 2 * kMargin, kLineHeight);
    const int buttonsTop = height - kButtonBottomGap - widgets::kDefaultButtonHeight;
    Button2->setGeometry(kMargin, buttonsTop, kButtonWidth, widgets::kDefaultButtonHeight);
    Button1->setGeometry(width - kMargin - kOkWidth, buttonsTop, kOkWidth,
                         widgets::kDefaultButtonHeight);
}

void ShowWorldStats(ClubHost& host, QWidget* parent) {
    OpenModal<TFStat>(host, OpeningSound::WindowOpens, host, parent);
}

}  // namespace falbrin::records
