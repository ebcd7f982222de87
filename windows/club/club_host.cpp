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

QString ClubHost::externalAddress() {
    return {};
}

std::optional<StatisticsValues> ClubHost::readDealCounters() {
    return std::nullopt;
}

std::optional<UsageCounters> ClubHost::readUsageCounters() {
    return std::nullopt;
}

bool ClubHost::countLike(const QString&) {
    return false;
}

bool ClubHost::passportNickValid(const QString& nick) {
    return nick.size() >= kShortestNick && nick.size() <= kNickLimit &&
           !nick.contains(QLatin1Char(' '));
}

void ClubHost::showMessage(const QString& text, bool error) {
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace falbrin::records
