// What the local-network window tests share: a copy of the program in a program folder of its
// own (its main window past the intro, its messages collected, confirmations answered yes,
// listening on the loopback only), the settings of a network game on a given port, the sign-in
// of a new player as server or client, and a way to answer modal windows as they come.
#pragma once

#include <QApplication>
#include <QTcpServer>
#include <QTimer>
#include <functional>

#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin::test {

/// How long a step of a network test waits for the other side.
inline constexpr int kLanWaitMs = 10000;
/// Steps of the players before a game counts as stuck.
inline constexpr int kLanMostSteps = 20000;

/// A loopback port that was free a moment ago.
inline quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// Quiet settings with network play on, the short game and the loopback at `port`.
inline Settings NetworkSettings(quint16 port) {
    Settings s = QuietSettings();
    s.networkGame = true;
    s.shortGame = true;  // a game of 500 points is over sooner
    s.serverAddress = "127.0.0.1";
    s.serverPort = std::to_string(port);
    return s;
}

/// Runs `action` once `condition` holds, polling while any event loop runs (modal windows
/// included); gives up after kLanWaitMs.
inline void When(std::function<bool()> condition, std::function<void()> action) {
    auto* poll = new QTimer;
    auto* tries = new int(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, tries, condition = std::move(condition), action = std::move(action)] {
                         const bool met = condition();
                         if (!met && ++*tries <= kLanWaitMs / 10) {
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         delete tries;
                         if (met) {
                             action();
                         }
                     });
    poll->start();
}

/// The active modal window when it is a W.
template <typename W>
W* Modal() {
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

/// Fills the open sign-in window for a new player (password "pw") in the given role and
/// presses OK.
inline void SignInNewPlayer(records::TFormPassword& w, const QString& name, bool client) {
    if (client && !w.RadioClient->isChecked()) {
        w.RadioClient->click();
    }
    w.Edit1->setText(name);
    w.Edit2->setText(QStringLiteral("pw"));
    w.Edit3->setText(QStringLiteral("pw"));
    w.Button1Click();
}

/// One copy of the program: its folder, its window past the intro, its messages.
struct LanCopy {
    LanCopy(quint16 port, std::uint64_t seed, std::function<Settings()> settings = {})
        : form(
              settings ? std::move(settings) : [port] { return NetworkSettings(port); },
              folder.Path()),
          driver(form, seed) {
        form.SetNotice([this](const QString& text) { messages << text; });
        form.SetConfirmation([](const QString&) { return true; });
        form.Lan().SetListenAddress(QHostAddress::LocalHost);
        form.show();
        driver.EndIntro();
    }
    const game::DealState& deal() { return form.Flow().deal(); }
    QWidget* NewPlayerButton() { return form.Menu().ClubButtons[table::kClubButtons - 1]; }

    FreshProgramFolder folder;
    TForm1 form;
    TableDriver driver;
    QStringList messages;
};

}  // namespace falbrin::test
