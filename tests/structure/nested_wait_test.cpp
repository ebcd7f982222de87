#include "tests/structure/nested_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace falbrin::structure {
namespace {

// The folders whose code runs on the window's thread, and the few places that may still wait
// there, each with its reason.
const std::vector<std::string> kWindowThreadFolders = {
    "app", "client", "records", "common", "widgets", "windows",
};

const std::vector<WaitException> kExceptions = {
    {"common/sound_player.cpp", "wait()",
     "the sound thread is joined once, when the player is destroyed as the program ends"},
    {"common/sound_player.cpp", "sendPostedEvents",
     "on the sound thread, as it ends: the channel's objects are deleted there"},
    {"client/async_request.cpp", "sleep_for",
     "the pause between the tries of a request, on the request's worker thread only (asserted)"},
    // The end of a game files its result on the service step by step inside the deal's end (the
    // account's result, the tournament's booking, the account board and its bonus), each step
    // on a worker while the windows keep painting without user input; until the filing is a
    // chain of answers these wait there.
    {"app/form1_records.cpp", "WaitForWork", "the end of a game's steps on the service"},
    {"app/form1_records.cpp", "sleep_for", "the end of a game's steps on the service"},
    {"windows/online/online_service.cpp", "WaitForWork",
     "the end of a game's steps on the service"},
    {"client/wait_for_work.h", "WaitForWork", "the end of a game's steps on the service"},
    {"client/wait_for_work.cpp", "WaitForWork", "the end of a game's steps on the service"},
    {"client/wait_for_work.cpp", "QEventLoop", "the end of a game's steps on the service"},
    {"client/wait_for_work.cpp", "wait()", "the end of a game's steps on the service"},
    // The table's own waits go with its step player.
    {"app/table_view.cpp", "sendPostedEvents",
     "the table's paints are flushed before a pause until the step player takes the pauses over"},
    {"app/table_view.cpp", "msleep",
     "the table's pauses still wait in slices until the table's step player takes them over"},
    {"widgets/click_salute.cpp", "processEvents",
     "the click salute still turns its frames in place until the step player takes it over"},
    {"widgets/click_salute.cpp", "msleep",
     "the click salute still turns its frames in place until the step player takes it over"},
};

TEST(NestedWait, NamesTheWaitingCallsOfALineAndNotOfItsComments) {
    struct Case {
        std::string_view line;
        std::string_view call;
    };
    const Case cases[] = {
        {"    QEventLoop loop;", "QEventLoop"},
        {"QCoreApplication::processEvents(QEventLoop::AllEvents);", "processEvents"},
        {"                 QEventLoop::ExcludeSocketNotifiers);", ""},
        {"  QThread::msleep(20);", "msleep"},
        {"std::this_thread::sleep_for(pause);", "sleep_for"},
        {"net::WaitForWork([&] { fetch(); });", "WaitForWork"},
        {"reader_->wait();", "wait()"},
        {"thread_.wait ( );", "wait()"},
        {"socket.waitForReadyRead(100);", "waitForReadyRead"},
        {"// the event loop is never turned here: no processEvents", ""},
        {"label->setText(\"QEventLoop\");", ""},
        {"void wait();", ""},
        {"condition.wait(lock);", ""},
        {"WaitForWorkers();", ""},
        {"int msleepCount = 0;", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaitingCallOf(c.line), c.call) << c.line;
    }
}

// A small tree: the check names the waits outside the exceptions and outside comments, by file
// and line, and only in the folders it was given.
TEST(NestedWait, NamesEveryWaitThatNoExceptionCovers) {
    const auto root = std::filesystem::temp_directory_path() / "falbrin-nested-wait-fixture";
    std::filesystem::remove_all(root);
    const auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("app/window.cpp", "void F() {\n  QEventLoop loop;\n  loop.exec();\n}\n");
    write("app/sound.cpp", "void G() { thread_.wait(); }\n");
    write("app/notes.h", "/* a nested\n   QEventLoop here would\n   be a fault */\nint x;\n");
    write("client/fetch.cpp",
          "// QThread::msleep(1) was here\nvoid H() {}\nvoid I() {\n"
          "  QThread::msleep(1);\n}\n");
    write("service/server.cpp", "void J() { std::this_thread::sleep_for(1s); }\n");

    const std::vector<WaitException> exceptions = {{"app/sound.cpp", "wait()", "joined at exit"}};
    auto found = FindNestedWaits(root, {"app", "client"}, exceptions);
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.file < b.file; });
    const std::vector<NestedWait> expected = {
        {"app/window.cpp", 2, "QEventLoop"},
        {"client/fetch.cpp", 4, "msleep"},
    };
    EXPECT_EQ(found, expected);
    std::filesystem::remove_all(root);
}

TEST(SourceTree, TheWindowsThreadNeverWaitsInsideItself) {
    const std::filesystem::path root = FALBRIN_SOURCE_DIR;
    for (const NestedWait& wait : FindNestedWaits(root, kWindowThreadFolders, kExceptions)) {
        ADD_FAILURE() << wait.file << ":" << wait.line << ": " << wait.call
                      << " waits on the window's thread; run the work on a worker and answer "
                         "with an event, or wait with a timer";
    }
    // An exception that no longer matches anything is stale and goes.
    const auto found = FindNestedWaits(root, kWindowThreadFolders, {});
    for (const WaitException& e : kExceptions) {
        const bool used = std::any_of(found.begin(), found.end(), [&](const NestedWait& w) {
            return w.file == e.file && w.call == e.call;
        });
        EXPECT_TRUE(used) << e.file << " no longer uses " << e.call << "; drop its exception";
    }
}

}  // namespace
}  // namespace falbrin::structure
