/*
 * Checks the blocking-call scanner, then runs it over the real source tree. Table tests fix what
 * BlockingKind reports for sample lines, that IsAllowed needs both file and code, and what
 * FindBlockingCalls finds in a temporary tree. The last test scans the window-thread folders,
 * fails on any hit kAllowed does not cover, and fails again for any kAllowed entry no hit matches,
 * so the list can only shrink as calls go.
 */
#include "tests/structure/blocking_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace falbrin::structure {
namespace {

// The folders whose code runs on the window's thread.
const std::vector<std::string> kWindowFolders = {"app",    "table",   "widgets", "records",
                                                 "client", "windows", "common"};

// The calls that may stay, each with its reason.
const std::vector<AllowedBlockingCall> kAllowed = {
    {"common/sound_player.cpp", "thread_.wait()",
     "the sound thread is joined when the application object goes"},
    {"common/sound_player.cpp", "finished.tryAcquire(",
     "the waiting form of PlayWaveSound, for the sound tests and the command-line tools; the "
     "windows use the form that reports the end"},
    {"client/wait_for_work.cpp", "QEventLoop loop",
     "being replaced by service calls whose replies come as events"},
    {"client/wait_for_work.cpp", "thread->wait()",
     "being replaced by service calls whose replies come as events"},
    {"client/service_client.cpp", "reader_->wait()",
     "being replaced by service calls whose replies come as events"},
    {"client/external_address.cpp", "QEventLoop loop",
     "being replaced by service calls whose replies come as events"},
    {"windows/options/library_download.cpp", "QEventLoop wait",
     "being replaced by a download whose end comes as an event"},
    {"app/form1_records.cpp", "std::this_thread::sleep_for(kBookingReadPause)",
     "runs on the worker thread of net::WaitForWork (being replaced)"},
    {"app/form1_commands.cpp", "std::this_thread::sleep_for(*wait)",
     "runs on the worker thread of net::WaitForWork (being replaced)"},
};

// exec calls give "" because no pattern covers exec; "waitTimer_.start();" and "wait_ != nullptr"
// show that a wait needs '.' or '->' and '(' right after the name.
TEST(BlockingCalls, EachKindIsFoundAndCommentsAndModalDialogsAreNot) {
    struct Case {
        std::string_view line;
        std::string_view kind;
    };
    const Case cases[] = {
        {"QThread::msleep(10);", "sleep"},
        {"    std::this_thread::sleep_for(std::chrono::milliseconds(5));", "sleep"},
        {"QThread::sleep(1);", "sleep"},
        {"QCoreApplication::processEvents(QEventLoop::AllEvents);", "processEvents"},
        {"QEventLoop loop;", "QEventLoop"},
        {"auto* loop = new QEventLoop(this);", "QEventLoop"},
        {"reader_->wait();", "blocking wait"},
        {"done.wait(lock);", "blocking wait"},
        {"semaphore.tryAcquire(1, 100);", "blocking wait"},
        {"socket.waitForConnected(3000);", "blocking wait"},
        {"box.exec();  // a modal question", ""},
        {"return QApplication::exec();", ""},
        {"// QThread::msleep(10) was here", ""},
        {" * the flight used to msleep( per pass", ""},
        {"waitTimer_.start();", ""},
        {"const bool waiting = wait_ != nullptr;", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlockingKind(c.line), c.kind) << c.line;
    }
}

TEST(BlockingCalls, AnAllowedCallNeedsItsFileAndItsCode) {
    const std::vector<AllowedBlockingCall> allowed = {
        {"common/a.cpp", "thread_.wait()", "joined at shutdown"}};
    // Same file and the line contains "thread_.wait()"; the next two differ only by file and by
    // code, and line and kind play no part.
    EXPECT_TRUE(IsAllowed({"common/a.cpp", 3, "blocking wait", "thread_.wait();"}, allowed));
    EXPECT_FALSE(IsAllowed({"common/b.cpp", 3, "blocking wait", "thread_.wait();"}, allowed));
    EXPECT_FALSE(IsAllowed({"common/a.cpp", 9, "blocking wait", "other_.wait();"}, allowed));
}

TEST(BlockingCalls, FindsTheCallsOfAFolderTreeWithTheirPlaces) {
    // The fixed fixture path is removed before and after, so a leftover tree from a failed run
    // cannot change the result.
    const auto root = std::filesystem::temp_directory_path() / "falbrin-blocking-fixture";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "table/sub");
    std::filesystem::create_directories(root / "game");
    // The call sits on the second line, so it is reported at 2 with its indentation trimmed.
    std::ofstream(root / "table/sub/flight.cpp") << "void F() {\n  QThread::msleep(1);\n}\n";
    // A .txt file is never read, and "game" is not in the folder list; "app" does not exist and is
    // skipped.
    std::ofstream(root / "table/notes.txt") << "QThread::msleep(1);\n";
    std::ofstream(root / "game/rules.cpp") << "QThread::msleep(1);\n";  // not a window folder
    const std::vector<BlockingCall> found = FindBlockingCalls(root, {"table", "app"});
    EXPECT_EQ(
        found,
        (std::vector<BlockingCall>{{"table/sub/flight.cpp", 2, "sleep", "QThread::msleep(1);"}}));
    std::filesystem::remove_all(root);
}

TEST(SourceTree, TheWindowsThreadNeverSleepsOrTurnsTheEventLoopItself) {
    // The scan covers the actual source tree, so a new waiting call in any window folder fails
    // here.
    const std::filesystem::path root = FALBRIN_SOURCE_DIR;
    const std::vector<BlockingCall> found = FindBlockingCalls(root, kWindowFolders);
    for (const BlockingCall& call : found) {
        EXPECT_TRUE(IsAllowed(call, kAllowed))
            << call.file << ":" << call.line << ": " << call.kind
            << " on the window's thread: " << call.code
            << " (let a timer, an animation or a reply event carry on instead; a call that must "
               "stay goes into the allowed list with its reason)";
    }
    // Every entry of the list still stands for a call: the list only shrinks.
    for (const AllowedBlockingCall& allowed : kAllowed) {
        // Wrapping one entry in a one-element list applies IsAllowed's matching to each entry
        // alone.
        const bool used = std::any_of(found.begin(), found.end(), [&](const BlockingCall& call) {
            return IsAllowed(call, {allowed});
        });
        EXPECT_TRUE(used) << allowed.file << ": the allowed call \"" << allowed.code
                          << "\" is gone; remove it from the list";
    }
}

}  // namespace
}  // namespace falbrin::structure
