// What the club's windows (welcome, statistics, world statistics, game information, history,
// top ten, end of game) ask of the main window: the program folder and its profile files,
// whether they may be rewritten this run, the running game, and the main window's way of
// showing notices and messages.
#pragma once

#include <utility>

#include "app/form1.h"
#include "app/form1_online.h"
#include "client/external_address.h"
#include "client/web_address.h"
#include "common/cp1251.h"
#include "records/passport.h"
#include "windows/club/club_host.h"

namespace falbrin {

class TForm1::Club : public records::ClubHost {
  public:
    explicit Club(TForm1& form) : ClubHost(form.settings_, &form), form_(form) {}

    bool mayRewriteProfiles() override { return form_.mayRewriteProfiles_; }
    records::RunningGame runningGame() override {
        records::RunningGame game;
        game.player = form_.player_;
        game.kind =
            form_.NetworkGameRunning() ? records::GameKind::kNetwork : records::GameKind::kComputer;
        return game;
    }
    QString programFolder() override { return form_.programFolder_; }
    void showNotice(const QString& first, const QString& second, const QString& link) override {
        form_.ShowNotice(first, second, link);
    }
    void saveSettings() override { form_.SaveSettings(); }
    /// The web service's answer to "/get_ip.php"; empty when it cannot be reached.
    void externalAddress(QObject* asker, std::function<void(const QString&)> done) override {
        const net::ServiceBaseChoice service = net::ChooseServiceBase(std::nullopt);
        if (service.base.empty()) {
            done(QString());
            return;
        }
        net::FetchExternalAddress(asker, QString::fromStdString(service.base), std::move(done));
    }
    void openHelpPage(const QString& page) override { form_.OpenHelpPage(page); }
    records::NetworkOutcome connectNetworkGame(const records::NetworkStart& start) override {
        return form_.lan_->Connect(start);
    }
    void readUsageCounters(
        QObject* asker, std::function<void(std::optional<records::UsageCounters>)> done) override {
        form_.online_->ReadUsageCounters(asker, std::move(done));
    }
    void readDealCounters(
        QObject* asker,
        std::function<void(std::optional<records::StatisticsValues>)> done) override {
        form_.online_->ReadDealCounters(asker, std::move(done));
    }
    void countLike(QObject* asker, const QString& nick, std::function<void(bool)> done) override {
        form_.online_->CountLike(asker, nick, std::move(done));
    }
    bool passportNickValid(const QString& nick) override {
        return records::CheckPassportText(nick.toStdString(), records::kPassportNickLength).valid;
    }
    void showMessage(const QString& text, bool error) override {
        form_.ShowMessage(error ? QMessageBox::Critical : QMessageBox::Information, text);
    }
    /// The window's opening sound, then the menu button's click salute when one is waiting.
    void playSound(const QString& name) override {
        ClubHost::playSound(name);
        if (std::exchange(saluteWaiting_, false)) {
            form_.SaluteButton();
        }
    }

    /// Opens a window from a menu button: the window plays its opening sound first, and the
    /// button's click salute follows it, as for every menu button.
    template <typename Open>
    void OpenWithSalute(Open open) {
        saluteWaiting_ = true;
        open();
        saluteWaiting_ = false;
    }

  private:
    TForm1& form_;
    bool saluteWaiting_ = false;
};

}  // namespace falbrin
