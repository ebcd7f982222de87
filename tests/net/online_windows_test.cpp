// The online windows on the offscreen platform against a real companion service started on a
// free loopback port with a fresh SQLite folder: the world top ten's seven views, its lower
// list and its writer, the games chat between two copies (two hosts with their own passports and
// notice files), the notice file's life, and every window with the service stopped or silent
// ("No Connect" or its message, the window's event loop turning while it waits).
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "client/async_request.h"
#include "client/usage_counters.h"
#include "client/world_top_ten.h"
#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/countries.h"
#include "testing/club_fixture.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/online/chat_window.h"
#include "windows/online/top_ten_reader.h"
#include "windows/online/top_ten_view_glyphs.h"
#include "windows/online/top_ten_writer.h"
#include "windows/shared/country_flags.h"

namespace falbrin::net {
namespace {

using namespace std::chrono_literals;

/// Turns the event loop until the window's requests are all answered.
void Settle(const QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    while (PendingRequests(&window) > 0 && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(PendingRequests(&window), 0);
}
using service::ServiceProcess;
using service::SilentPort;

/// Posts the chat window's line and waits for the answer; whether it went onto the board.
bool PostAndWait(TFormChat& chat) {
    chat.Post();
    Settle(chat);
    return chat.LastPostWent();
}

/// CheckNewChat, waited for.
bool CheckAndWait(OnlineContext& context, ChatState& state) {
    std::optional<bool> found;
    QObject asker;
    CheckNewChat(context, state, &asker, [&found](bool f) { found = f; });
    QElapsedTimer clock;
    clock.start();
    while (!found && clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_TRUE(found.has_value());
    return found.value_or(false);
}

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// One copy of the program: its host with its own passport, its folders, its service link.
struct Copy {
    /// hostFolder: where the windows look for the graphics library (the program folder by
    /// default).
    Copy(const std::string& base, const QString& root, const std::string& nick,
         const std::string& city, const QString& hostFolder = {})
        : host(hostFolder.isEmpty() ? root + QStringLiteral("/program/") : hostFolder),
          service(base) {
        QDir(root).mkpath(QStringLiteral("program"));
        Settings& s = host.settings();
        s.topTenNick = nick;
        s.topTenCity = city;
        s.topTenCountry = "1-026";
        s.topTenSex = "W";
        context = std::make_unique<OnlineContext>(OnlineContext{
            host, service, [this] { ++passportOpened; },
            [](std::string_view code) { return records::CountryFlag(code).toImage(); },
            [](std::string_view code) {
                return QString::fromUtf8(std::string(records::CountryOf(code).shortName));
            },
            ToPath(root + "/program"), ToPath(root)});
    }
    widgets::TestHost host;
    OnlineService service;
    std::unique_ptr<OnlineContext> context;
    ChatState chat;
    int passportOpened = 0;
};

class OnlineWindows : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        widgets::StartTestApplication("test_net_online_ui");
        RegisterBuiltinResources();
        SetLanguageIndex(kEnglish);
    }
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        ASSERT_TRUE(dirA_.isValid() && dirB_.isValid());
        a_ = std::make_unique<Copy>(Base(service_->Port()), dirA_.path(), "Anna", "Riga");
        b_ = std::make_unique<Copy>(Base(service_->Port()), dirB_.path(), ToUtf8("Борис"),
                                    ToUtf8("Омск"));
    }
    void TearDown() override {
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    static std::string ToUtf8(const char* text) { return text; }

    // A board record as another program would post it; its place.
    long long Post(int board, const std::string& nick, const std::string& city, long long score,
                   const std::string& country = "1-026") {
        const WebCallResult r = a_->service.Result({WebOperation::PostBoardRecord,
                                                    {{"gid", std::to_string(board)},
                                                     {"nick", ToCp1251(nick)},
                                                     {"city", ToCp1251(city)},
                                                     {"country", country},
                                                     {"score", std::to_string(score)},
                                                     {"R7", "M"},
                                                     {"R9", "#"},
                                                     {"R10", "#"}}});
        EXPECT_TRUE(r.success);
        return r.success ? std::stoll(r.result) : -1;
    }

    std::unique_ptr<ServiceProcess> service_;
    QTemporaryDir dirA_;
    QTemporaryDir dirB_;
    std::unique_ptr<Copy> a_;
    std::unique_ptr<Copy> b_;
};

TEST_F(OnlineWindows, ReaderShowsTheBoardsRatingsAndOwnRecords) {
    Post(kOwnBoard, "bob", "Oslo", 800);
    Post(kOwnBoard, "Anna", "Riga", 950);
    Post(kOwnBoard, "Anna", "Riga", 300);
    Post(kOtherPlatformBoard, "droid", "Kyiv", 400, "1-046");
    // An account with a rating of 12.5 for the ratings view.
    ASSERT_EQ(a_->service
                  .Result({WebOperation::RegisterAccount,
                           {{"nick", "Anna"},
                            {"pw", "pw1"},
                            {"city", "Riga"},
                            {"country1", "1-026"},
                            {"country2", "Latvia"},
                            {"sex", "W"},
                            {"email", "a@b.c"},
                            {"dater", "13.12.2026"},
                            {"R01", "#"},
                            {"R02", "#"},
                            {"R03", "#"},
                            {"R04", "0"},
                            {"R05", "0"},
                            {"R06", "0"}}})
                  .result,
              "0");
    ASSERT_TRUE(a_->service
                    .Result({WebOperation::PostGameResult,
                             {{"nick", "Anna"},
                              {"pw", "pw1"},
                              {"crdfalkon", "1"},
                              {"crdfalbest", "0"},
                              {"crdfalrating", "12.5"},
                              {"crdfalses", "0"},
                              {"crdfalkonl", "1"},
                              {"crdfalscore", "40"},
                              {"crdfalR1", "0"},
                              {"crdfalR2", "#"}}})
                    .success);

    TFormServerRead window(*a_->context, 3);
    window.show();
    Settle(window);
    EXPECT_EQ(window.View(), 3);
    EXPECT_EQ(window.MainRows(),
              QStringList({"1. Anna Riga 950", "2. bob Oslo 800", "3. Anna Riga 300"}));
    EXPECT_EQ(window.RankingRows().size(), 3);
    EXPECT_EQ(window.BoardSize(), "3");
    EXPECT_EQ(window.OwnRows(), QStringList({"1. Riga 950", "3. Riga 300"}));

    window.ShowView(1);
    Settle(window);
    EXPECT_EQ(window.MainRows(), QStringList({"1. Anna Riga 12,500"}));
    window.ShowView(4);
    Settle(window);
    EXPECT_EQ(window.MainRows(), QStringList({"1. droid Kyiv 400"}));
    window.ShowView(5);
    Settle(window);
    EXPECT_TRUE(window.SortZones[0]->isVisible());
    // No tournament results yet, but an answer: the list says so.
    EXPECT_EQ(window.MainRows(), QStringList({"No entries yet"}));
    window.ShowView(6);
    EXPECT_FALSE(window.SortZones[0]->isVisible());
    EXPECT_EQ(TFormServerRead::LastView(), 6);

    // The other platform's board names the country beside the city.
    window.ChoosePlatform(2);
    Settle(window);
    EXPECT_EQ(window.RankingRows(), QStringList({"1. droid Ukraine, Kyiv 400"}));
    EXPECT_EQ(window.OwnRows(), QStringList());
    EXPECT_EQ(a_->host.sounds.back(), "WOpenFo");
}

TEST_F(OnlineWindows, TheSelectedViewButtonMovesAndEveryOneHasItsBalloon) {
    TFormServerRead reader(*a_->context, 3);
    const auto glyph = [&reader](int view) {
        return reader.ViewButtons[static_cast<std::size_t>(view - 1)]->Glyph().toImage();
    };
    ASSERT_TRUE(reader.TimerViews->isActive());
    EXPECT_EQ(reader.TimerViews->interval(), kViewGlyphFrameMs);
    const QImage still = glyph(1);
    const QImage first = glyph(3);
    EXPECT_EQ(still, ViewGlyph(1, -1).toImage());
    reader.AnimateViewButton();
    EXPECT_NE(glyph(3), first);  // the selected one turns
    EXPECT_EQ(glyph(1), still);  // the others stand still
    // Another view: it moves now, and the one before stands still.
    reader.ShowView(1);
    reader.AnimateViewButton();
    EXPECT_NE(glyph(1), still);
    EXPECT_EQ(glyph(3), ViewGlyph(3, -1).toImage());
    // A cycle comes back to its first frame.
    EXPECT_EQ(ViewGlyph(4, 2).toImage(), ViewGlyph(4, 2 + kViewGlyphFrames).toImage());
    EXPECT_EQ(reader.ViewButtons[0]->toolTip(),
              "<b>Account rating</b><br>ACCOUNT. RATING. ALL GAMES");
    EXPECT_EQ(reader.ViewButtons[6]->toolTip(), "<b>Net games</b><br>WINDOWS. NET GAMES");
    // With the animations off every button stands still.
    a_->host.settings().gifAnimation = false;
    TFormServerRead quiet(*a_->context, 3);
    EXPECT_FALSE(quiet.TimerViews->isActive());
    EXPECT_EQ(quiet.ViewButtons[2]->Glyph().toImage(), ViewGlyph(3, -1).toImage());
}

TEST_F(OnlineWindows, LocalViewsComeFromTheClubFiles) {
    records::fixture::WriteClubFixture(a_->context->programFolder);
    TFormServerRead window(*a_->context, 6);
    ASSERT_FALSE(window.MainRows().isEmpty());
    EXPECT_TRUE(window.MainRows().front().startsWith("1. "));
    EXPECT_NE(window.MainRows().front(), "No Connect");
}

TEST_F(OnlineWindows, WriterSendsTheSeriesOnceAndShowsThePlace) {
    Post(kOwnBoard, "bob", "Oslo", 800);
    a_->host.settings().topTenNick = std::string(kDefaultNick);
    {
        // A passport never filled in opens the passport window as the writer opens.
        TFormServerWrite window(*a_->context, 500);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(a_->passportOpened, 1);
        EXPECT_TRUE(window.Button1->isEnabled());  // "Incognito" is a valid nick
    }
    a_->host.settings().topTenNick = "Anna";
    TFormServerWrite window(*a_->context, 900);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(a_->passportOpened, 1);
    ASSERT_TRUE(window.Button1->isEnabled());
    window.Button1Click();
    EXPECT_FALSE(window.Button1->isEnabled());  // while the score is on its way
    Settle(window);
    EXPECT_TRUE(window.Sent());
    EXPECT_EQ(window.Place(), 1);
    EXPECT_FALSE(window.Button1->isEnabled());
    window.Button2Click();  // the passport again: the result stays sent
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(a_->host.notices.empty());
    // The board holds the record, signed with the passport.
    const std::vector<BoardEntry> board = BoardEntries(
        a_->service.Result({WebOperation::ReadBoard, {{"gid", std::to_string(kOwnBoard)}}}));
    EXPECT_EQ(board[0].nick, "Anna");
    EXPECT_EQ(board[0].city, "Riga");
    EXPECT_EQ(board[0].score, 900);
    EXPECT_EQ(board[0].sex, "W");
    // An invalid passport city keeps the send button off.
    a_->host.settings().topTenCity = "X";
    TFormServerWrite invalid(*a_->context, 100);
    EXPECT_FALSE(invalid.Button1->isEnabled());
}

TEST_F(OnlineWindows, TwoCopiesExchangeChatMessages) {
    // Copy B has seen nothing yet: its notice file is made with "1", "0", "0".
    EXPECT_FALSE(CheckAndWait(*b_->context, b_->chat));
    {
        std::ifstream file(b_->context->sharedFolder / "ZibChatZib.ini");
        std::string text((std::istreambuf_iterator<char>(file)), {});
        EXPECT_EQ(text, "1\r\n0\r\n0\r\n");
    }
    TFormChat chatA(*a_->context, a_->chat);
    chatA.show();
    Settle(chatA);
    EXPECT_EQ(chatA.ShownRows(), QStringList());
    ASSERT_TRUE(chatA.Edit1->isEnabled());
    chatA.Edit1->setText("hello world & more");
    ASSERT_TRUE(PostAndWait(chatA));
    EXPECT_TRUE(chatA.Edit1->text().isEmpty());
    EXPECT_FALSE(chatA.Edit1->isEnabled());
    ASSERT_EQ(chatA.ShownRows().size(), 1);
    EXPECT_TRUE(chatA.ShownRows()[0].startsWith("1. Riga : "));
    EXPECT_TRUE(chatA.ShownRows()[0].endsWith(" : Anna / hello world   more"))
        << chatA.ShownRows()[0].toStdString();
    EXPECT_EQ(a_->chat.notice.newestSeen, 1);
    EXPECT_TRUE(chatA.Edit1->text().isEmpty());

    chatA.Timer1Timer();
    chatA.Edit1->setText(QStringLiteral("second"));
    ASSERT_TRUE(PostAndWait(chatA));

    // The other copy finds two new messages, in Cyrillic passport too.
    EXPECT_TRUE(CheckAndWait(*b_->context, b_->chat));
    EXPECT_EQ(b_->chat.newestOnBoard, 2);
    TFormChat chatB(*b_->context, b_->chat);
    Settle(chatB);
    ASSERT_EQ(chatB.ShownRows().size(), 2);
    EXPECT_TRUE(chatB.ShownRows()[0].startsWith("2. "));
    EXPECT_TRUE(chatB.ShownRows()[0].endsWith("/ second (new)"));
    chatB.Edit1->setText(QString::fromUtf8("Привет всем"));
    ASSERT_TRUE(PostAndWait(chatB));
    EXPECT_TRUE(chatB.ShownRows()[0].startsWith(QString::fromUtf8("3. Омск : ")));
    EXPECT_TRUE(chatB.ShownRows()[0].endsWith(QString::fromUtf8(": Борис / Привет всем")))
        << chatB.ShownRows()[0].toStdString();

    // "Last message at the bottom" turns the list and is kept in the notice file.
    chatB.CheckBox1->click();
    Settle(chatB);
    EXPECT_TRUE(chatB.ShownRows().back().startsWith("3. "));
    EXPECT_FALSE(chatB.CheckBox1->isEnabled());
    chatB.Timer1Timer();
    EXPECT_TRUE(chatB.CheckBox1->isEnabled());
    EXPECT_TRUE(chatB.Image3->isVisibleTo(&chatB));
    EXPECT_TRUE(LoadChatNotice(b_->context->sharedFolder).lastAtBottom);
    // Copy A has seen its own two messages, not the third.
    EXPECT_TRUE(CheckAndWait(*a_->context, a_->chat));
    EXPECT_EQ(a_->chat.notice.newestSeen, 2);
    EXPECT_EQ(a_->chat.newestOnBoard, 3);
}

TEST_F(OnlineWindows, PassportlessCopyCannotPostAndAPausedChatIsRefused) {
    a_->host.settings().topTenCity = "";
    TFormChat chat(*a_->context, a_->chat);
    Settle(chat);
    EXPECT_FALSE(chat.Edit1->isEnabled());
    chat.Timer1Timer();
    EXPECT_FALSE(chat.Edit1->isEnabled());

    a_->service.chatPaused = true;
    OpenGamesChat(*a_->context, a_->chat);
    ASSERT_FALSE(a_->host.notices.empty());
    EXPECT_EQ(a_->host.notices.back().front(), "Chat is temporarily unavailable!");
    a_->service.boardsPaused = true;
    OpenWorldTopTen(*a_->context, 3);
    EXPECT_EQ(a_->host.notices.back().front(),
              "World Top Ten Tournament is temporarily unavailable!");
}

TEST_F(OnlineWindows, UsageCountersOfGamesAndLikesReachTheWorldStatistics) {
    // Before anybody liked the game there is no last like to show (the service's "#").
    EXPECT_EQ(WorldStatisticsValues(
                  a_->service.Result({WebOperation::ReadUsageCounters, {{"gid", "38"}}}))[3],
              "");
    ASSERT_TRUE(a_->service.Result(GameCountersCall({CountedGame::Computer, 20, 150})).success);
    ASSERT_TRUE(a_->service.Result(GameCountersCall({CountedGame::Computer, 21, -70})).success);
    ASSERT_TRUE(
        a_->service
            .Result({WebOperation::CountLike, {{"gid", "38"}, {"stat3", "1"}, {"stat4", "Anna"}}})
            .success);
    const std::array<std::string, 10> values = WorldStatisticsValues(
        a_->service.Result({WebOperation::ReadUsageCounters, {{"gid", "38"}}}));
    EXPECT_EQ(values[2], "1");
    EXPECT_EQ(values[3], "Anna");
    EXPECT_EQ(values[4], "2");    // games with the computer
    EXPECT_EQ(values[5], "1");    // one series completed
    EXPECT_EQ(values[6], "150");  // people's won points
    EXPECT_EQ(values[7], "70");   // and lost points
}

TEST_F(OnlineWindows, StoppedServiceShowsNoConnectEverywhereButTheLocalViews) {
    EXPECT_EQ(service_->Stop(), 0) << service_->Log();
    service_.reset();
    records::fixture::WriteClubFixture(a_->context->programFolder);
    TFormServerRead reader(*a_->context, 3);
    const QStringList noConnect{"No Connect"};
    for (int view = 1; view <= kViewCount; ++view) {
        reader.ShowView(view);
        Settle(reader);
        if (view >= 6) {
            EXPECT_NE(reader.MainRows(), noConnect) << view;
        } else {
            EXPECT_EQ(reader.MainRows(), noConnect) << view;
        }
    }
    EXPECT_EQ(reader.RankingRows(), noConnect);
    EXPECT_EQ(reader.OwnRows(), noConnect);
    EXPECT_EQ(reader.BoardSize(), "No Connect");

    TFormChat chat(*a_->context, a_->chat);
    Settle(chat);
    EXPECT_EQ(chat.ShownRows(), noConnect);
    chat.Edit1->setText("anyone?");
    EXPECT_FALSE(PostAndWait(chat));
    EXPECT_EQ(a_->host.notices.back().front(), "Unable to send a message!");
    EXPECT_EQ(chat.Edit1->text(), "anyone?");
    EXPECT_FALSE(CheckAndWait(*a_->context, a_->chat));
    EXPECT_TRUE(std::filesystem::exists(a_->context->sharedFolder / "ZibChatZib.ini"));

    TFormServerWrite writer(*a_->context, 700);
    writer.Button1Click();
    Settle(writer);
    EXPECT_EQ(a_->host.notices.back().front(), "Unable to write the result of the game!");
    EXPECT_TRUE(writer.Button1->isEnabled());
    EXPECT_FALSE(writer.Sent());
}

// Pictures of the windows for the documentation, in English and in Russian, when the variable
// FALBRIN_ONLINE_SHOTS names a folder (run under Xvfb with the xcb platform for real fonts).
TEST_F(OnlineWindows, Screenshots) {
    const QString folder = qEnvironmentVariable("FALBRIN_ONLINE_SHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "FALBRIN_ONLINE_SHOTS not set";
    }
    QDir().mkpath(folder);
    const std::vector<std::tuple<const char*, const char*, long long, const char*>> players = {
        {"Vasilisa", "Kazan", 1280, "1-001"}, {"bob", "Oslo", 1190, "1-035"},
        {"Marta", "Praha", 1100, "1-010"},    {"Anna", "Riga", 950, "1-026"},
        {"Jean", "Lyon", 870, "1-015"},       {"Olek", "Lviv", 640, "1-046"}};
    for (const auto& [nick, city, score, country] : players) {
        Post(kOwnBoard, nick, city, score, country);
        Post(kOtherPlatformBoard, nick, city, score / 2, country);
    }
    Post(kOwnBoard, "Anna", "Riga", 400);
    Copy shots(Base(service_->Port()), dirA_.path(), "Anna", "Riga", widgets::LibraryFolder());
    shots.host.settings().auxDesignPurple = false;
    shots.host.settings().auxDesign = 2;
    TFormChat poster(*shots.context, shots.chat);
    Settle(poster);
    for (const char* text : {"Hello everybody!", "Who plays tonight?", "Good game, thanks"}) {
        poster.Edit1->setText(QString::fromUtf8(text));
        ASSERT_TRUE(PostAndWait(poster));
        poster.Timer1Timer();
    }
    TFormChat russian(*b_->context, b_->chat);
    russian.Edit1->setText(QString::fromUtf8("Всем привет из Омска!"));
    ASSERT_TRUE(PostAndWait(russian));
    shots.chat.notice.newestSeen = 2;
    const auto save = [&](QWidget& window, const QString& name) {
        window.show();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        EXPECT_TRUE(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        window.hide();
    };
    for (const auto& [language, suffix] :
         {std::pair{kEnglish, "english"}, std::pair{kRussian, "russian"}}) {
        SetLanguageIndex(language);
        shots.host.settings().language = language;
        const QString tail = QLatin1Char('-') + QString::fromLatin1(suffix);
        TFormServerRead reader(*shots.context, 3);
        Settle(reader);
        save(reader, QStringLiteral("top-ten-reader") + tail);
        reader.ChoosePlatform(2);
        reader.ShowView(4);
        Settle(reader);
        save(reader, QStringLiteral("top-ten-reader-android") + tail);
        TFormServerWrite writer(*shots.context, 1020);
        writer.Button1Click();
        Settle(writer);
        save(writer, QStringLiteral("top-ten-writer") + tail);
        TFormChat chat(*shots.context, shots.chat);
        Settle(chat);
        save(chat, QStringLiteral("chat") + tail);
    }
    SetLanguageIndex(kEnglish);
}

TEST(OnlineWindowsSilent, TheWindowKeepsTurningWhileASilentServiceTimesOut) {
    widgets::StartTestApplication("test_net_online_ui");
    SilentPort silent;
    ASSERT_GT(silent.Port(), 0);
    QTemporaryDir dir;
    Copy copy(Base(silent.Port()), dir.path(), "Anna", "Riga");
    int ticks = 0;
    QTimer paint;
    QObject::connect(&paint, &QTimer::timeout, [&ticks] { ++ticks; });
    paint.start(50);
    const auto start = std::chrono::steady_clock::now();
    TFormChat chat(*copy.context, copy.chat);
    chat.show();
    // The window is there at once, shows that it waits, and takes input meanwhile.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_TRUE(chat.Waiting());
    EXPECT_EQ(PendingRequests(&chat), 1);  // the window shows its waiting cursor
    chat.CheckBox2->click();
    EXPECT_TRUE(chat.CheckBox2->isChecked());
    Settle(chat);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(chat.ShownRows(), QStringList{"No Connect"});
    EXPECT_EQ(PendingRequests(&chat), 0);
    EXPECT_GE(waited, 2900ms);  // the quick read's time-out
    EXPECT_LT(waited, 20s);     // only catches a hang
    EXPECT_GT(ticks, 10);       // the event loop went on meanwhile
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace falbrin::net
