// A ClubHost for the window tests: the settings record, a program folder, and a record of every
// notice, sound, message, opened address, help page and network start the windows asked for. The
// network connection and the web answers are set by the test; left unset, the stand-ins of ClubHost
// answer.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "windows/club/club_host.h"

namespace falbrin::records {

class TestClubHost : public ClubHost {
  public:
    explicit TestClubHost(QString folder) : ClubHost(settings_), folder_(std::move(folder)) {}

    Settings& settings() override { return settings_; }
    QCursor cursor(widgets::CursorRole) override { return QCursor(Qt::ArrowCursor); }
    void showNotice(const QString& first, const QString&, const QString&) override {
        notices.push_back(first);
    }
    void playSound(const QString& name) override { sounds.push_back(name); }
    QString programFolder() override { return folder_; }
    bool mayRewriteProfiles() override { return rewriteProfiles; }
    RunningGame runningGame() override { return game; }
    NetworkOutcome connectNetworkGame(const NetworkStart& start) override {
        starts.push_back(start);
        return outcome ? *outcome : ClubHost::connectNetworkGame(start);
    }
    void externalAddress(QObject*, std::function<void(const QString&)> done) override {
        done(external);
    }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
    void openHelpPage(const QString& page) override { helpPages.push_back(page); }
    void readDealCounters(QObject*,
                          std::function<void(std::optional<StatisticsValues>)> done) override {
        done(worldFigures);
    }
    void readUsageCounters(QObject*,
                           std::function<void(std::optional<UsageCounters>)> done) override {
        done(usage);
    }
    void countLike(QObject*, const QString& nick, std::function<void(bool)> done) override {
        likes.push_back(nick);
        done(likeAccepted);
    }
    void saveSettings() override { ++settingsSaved; }
    void showMessage(const QString& text, bool error) override {
        messages.push_back({text, error});
    }

    struct Message {
        QString text;
        bool error;
    };

    Settings settings_;
    bool rewriteProfiles = true;
    RunningGame game;
    std::optional<NetworkOutcome> outcome;  ///< unset: the stand-in answers
    QString external;
    std::optional<StatisticsValues> worldFigures;
    std::optional<UsageCounters> usage;
    bool likeAccepted = false;

    std::vector<QString> notices;
    std::vector<QString> sounds;
    std::vector<Message> messages;
    std::vector<QUrl> opened;
    std::vector<QString> helpPages;
    std::vector<NetworkStart> starts;
    std::vector<QString> likes;
    int settingsSaved = 0;

  private:
    QString folder_;
};

}  // namespace falbrin::records
