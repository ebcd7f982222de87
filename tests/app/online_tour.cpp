// Screenshots of the online windows for the documentation (docs/screenshots/online/): each
// window in the four looks in English, in Russian, and the passport with its country list open.
// Run under a real display (Xvfb) so that drop-down lists are real windows on the screen.
// Not part of the program.
// With a service address, the account window too (an account "Anna" is made when missing).
// Usage: falbrin-online-tour PROGRAM_FOLDER OUTPUT_FOLDER [SERVICE_URL]
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <memory>

#include "common/cp1251.h"
#include "common/fonts.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "resources/review/window_shots.h"
#include "tests/service/account_fixture.h"
#include "windows/online/account_info_window.h"
#include "windows/online/account_pictures.h"
#include "windows/online/account_window.h"
#include "windows/online/passport_window.h"

namespace {

using falbrin::widgets::Look;

constexpr int kSettleSteps = 20;
constexpr int kSettleStepMs = 40;

using ShotHost = falbrin::review::ReviewHost;

void Settle() {
    for (int i = 0; i < kSettleSteps; ++i) {
        QApplication::processEvents();
        QThread::msleep(kSettleStepMs);
    }
}

/// The passport window with its country list dropped down, grabbed from the screen.
QImage PassportWithCountryList(ShotHost& host) {
    host.settings().auxDesignPurple = false;
    host.settings().auxDesign = static_cast<int>(Look::Aristocratic);
    falbrin::records::TFormServerInfo window(host);
    window.move(40, 40);
    window.show();
    Settle();
    window.ComboBox2->showPopup();
    Settle();
    const QRect area = window.frameGeometry()
                           .united(window.ComboBox2->view()->window()->frameGeometry())
                           .adjusted(-8, -8, 8, 8);
    QImage shot = QGuiApplication::primaryScreen()
                      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                      .toImage();
    window.ComboBox2->hidePopup();
    return shot;
}

/// A photo for the account: a drawn silhouette on a sky, as a 200 x 250 JPEG.
QByteArray Photo() {
    QImage photo(falbrin::records::kAccountPhotoWidth, falbrin::records::kAccountPhotoHeight,
                 QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, 0, photo.height());
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(230, 240, 250));
    p.fillRect(photo.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(60, 60, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(100, 95), 42, 50);
    p.drawRoundedRect(QRectF(30, 160, 140, 120), 60, 60);
    p.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    return jpeg;
}

/// The account window's pages, signed out and signed in, in one look.
std::vector<std::pair<QString, QImage>> AccountShots(ShotHost& host,
                                                     falbrin::net::ServiceClient& online) {
    using falbrin::app::TFAcc1;
    std::vector<std::pair<QString, QImage>> shots;
    host.settings().auxDesignPurple = false;
    host.settings().auxDesign = static_cast<int>(Look::Aristocratic);
    falbrin::net::Account& account = online.Account();
    account.SignOut();
    {
        TFAcc1 window(host, online, true, "/nonexistent/ZibUser.zib");
        window.EditNick->setText(QStringLiteral("Anna"));
        window.EditPassword->setText(QStringLiteral("ab"));
        window.EditCity->setText(QStringLiteral("Тверь"));
        window.EditEMail->setText(QStringLiteral("anna@example.org"));
        window.show();
        Settle();
        shots.emplace_back(QStringLiteral("signed out"), window.grab().toImage());
    }
    account.SignIn("Anna", "secret1");
    // The tour is a program of its own: it fetches the picture as a worker would.
    if (const auto photo =
            falbrin::net::ServiceClient::FetchAccountPicture(online.Addresses().Base(), "Anna")) {
        online.SetAccountPicture(1, QImage::fromData(QByteArray::fromStdString(*photo), "JPEG"));
    }
    account.SetPlaying(true);
    TFAcc1 window(host, online, true, "/nonexistent/ZibUser.zib");
    window.show();
    const char* names[] = {"signed in, playing", "My results", "Top 10", "Zibs",
                           "About me",           "President"};
    for (int page = 0; page < 6; ++page) {
        window.PageControl1->SetCurrentIndex(page);
        Settle();
        shots.emplace_back(QString::fromLatin1(names[page]), window.grab().toImage());
    }
    account.SetPlaying(false);
    // The second window with a photo chosen.
    falbrin::app::TFAcc2 details(host, online);
    details.ChoosePhoto(Photo());
    details.show();
    Settle();
    shots.emplace_back(QStringLiteral("the second window"), details.grab().toImage());
    return shots;
}

/// Anna's account on the service, with a record, Zibs and details.
void PrepareAccount(falbrin::net::ServiceClient& online) {
    using namespace falbrin::net;
    Account& account = online.Account();
    if (!account.SignIn("Anna", "secret1")) {
        TZibUser anna = falbrin::service::SampleAccount("Anna");
        anna.City = falbrin::ToCp1251("Тверь");
        anna.EMail = "anna@example.org";
        account.Register(anna);
        TInfo14 info;
        info.fields = {"Anna",
                       "Karenina",
                       "I play cards on Sundays",
                       "+7 000 000",
                       "anna@example.org",
                       "anna.example.org",
                       "anna.k",
                       "",
                       "",
                       "@anna_k",
                       "",
                       "",
                       "",
                       ""};
        account.SaveInfo(info);
        TZibGame game;
        game.Kon = 12;
        game.Rating = 84.6;
        game.KonL = 12;
        game.Score = 1000;
        account.PostGame(game);
        falbrin::service::WinSeriesPrize(account.Client(), "Anna");
    }
    // The photo goes to the picture store when one is there (FALBRIN_FTP); else no photo.
    const QByteArray photo = Photo();
    online.UploadAccountPicture("Anna", std::string(photo.constData(), photo.size()));
    account.SignOut();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString programFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    falbrin::RegisterBuiltinResources();
    falbrin::RegisterBundledFonts(programFolder + falbrin::kFontFolder);
    ShotHost host(programFolder);
    const auto passport = [&host] {
        return std::make_unique<falbrin::records::TFormServerInfo>(host);
    };
    const std::vector<Look> looks{Look::Purple, Look::Concise, Look::Aristocratic,
                                  Look::RedRibbons};
    for (int language : {falbrin::kEnglish, falbrin::kRussian}) {
        falbrin::SetLanguageIndex(language);
        host.settings().language = language;
        const QString suffix =
            language == falbrin::kEnglish ? QStringLiteral("english") : QStringLiteral("russian");
        // 1. The passport in the four looks: a Latin nick (yellow), a Cyrillic city (green).
        host.settings().topTenNick = "Anna_K";
        host.settings().topTenCity = "Москва";
        host.settings().topTenCountry = "1-001";
        std::vector<std::pair<QString, QImage>> shots;
        for (Look look : looks) {
            shots.emplace_back(falbrin::review::LookName(look),
                               falbrin::review::ShotInLook(host.settings(), passport, look));
        }
        // 2. An invalid nick: the red lamp and the Ok button unavailable.
        host.settings().topTenNick = "A";
        host.settings().topTenCountry = "6-054";
        host.settings().topTenSex = "W";
        shots.emplace_back(
            QStringLiteral("invalid nick"),
            falbrin::review::ShotInLook(host.settings(), passport, Look::Aristocratic));
        falbrin::review::Sheet(shots).save(out + QStringLiteral("/passport-") + suffix +
                                           QStringLiteral(".png"));
        // 3. The country list with its flags.
        host.settings().topTenNick = "Anna_K";
        host.settings().topTenCountry = "1-015";
        PassportWithCountryList(host).save(out + QStringLiteral("/passport-countries-") + suffix +
                                           QStringLiteral(".png"));
    }
    if (argc < 4) {
        return 0;
    }
    // The account window against the service.
    falbrin::net::ServiceClient online(std::string(argv[3]), host.settings());
    PrepareAccount(online);
    for (int language : {falbrin::kEnglish, falbrin::kRussian}) {
        falbrin::SetLanguageIndex(language);
        host.settings().language = language;
        const QString suffix =
            language == falbrin::kEnglish ? QStringLiteral("english") : QStringLiteral("russian");
        const auto shots = AccountShots(host, online);
        // Sheets of a readable width: the first page signed out and in, the results and the top
        // ten, the Zibs and "About me", the president, the second window.
        const std::pair<QString, std::vector<std::size_t>> sheets[] = {
            {QStringLiteral("/account-"), {0, 1}},
            {QStringLiteral("/account-results-"), {2, 3}},
            {QStringLiteral("/account-zibs-"), {4, 5}},
            {QStringLiteral("/account-president-"), {6}},
            {QStringLiteral("/account-details-"), {7}}};
        for (const auto& [name, pages] : sheets) {
            std::vector<std::pair<QString, QImage>> chosen;
            for (std::size_t page : pages) {
                chosen.push_back(shots[page]);
            }
            falbrin::review::Sheet(chosen).save(out + name + suffix + QStringLiteral(".png"));
        }
    }
    return 0;
}
