/*
 * Default bodies of ClubHost's overridable members. Each web request answers through its callback
 * at once with an empty or failing value, and the network game only shows a notice. The nick check
 * and the message box work locally.
 */
#include "windows/club/club_host.h"

#include <QApplication>
#include <QMessageBox>

#include "common/qt_text.h"

namespace falbrin::records {

namespace {

/// The shortest and the longest nick of the passport.
constexpr qsizetype kShortestNick = 2;
constexpr qsizetype kNickLimit = 12;

}  // namespace

NetworkOutcome ClubHost::connectNetworkGame(const NetworkStart&) {
    showNotice(qText("The network game is not available yet."));
    return NetworkOutcome::kCancelled;
}

void ClubHost::externalAddress(QObject*, std::function<void(const QString&)> done) {
    // The callback runs before this function returns; an empty string is the "address unknown"
    // answer.
    done(QString());
}

void ClubHost::readDealCounters(QObject*,
                                std::function<void(std::optional<StatisticsValues>)> done) {
    done(std::nullopt);
}

void ClubHost::readUsageCounters(QObject*, std::function<void(std::optional<UsageCounters>)> done) {
    done(std::nullopt);
}

void ClubHost::countLike(QObject*, const QString&, std::function<void(bool)> done) {
    done(false);
}

// Size counts UTF-16 code units. "ab" passes, while "a" and a 13-unit nick fail, as does any nick
// with a space; other whitespace such as a tab is not rejected.
bool ClubHost::passportNickValid(const QString& nick) {
    return nick.size() >= kShortestNick && nick.size() <= kNickLimit &&
           !nick.contains(QLatin1Char(' '));
}

void ClubHost::showMessage(const QString& text, bool error) {
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok);
    // exec blocks until OK is pressed or the box is closed.
    box.exec();
}

}  // namespace falbrin::records
