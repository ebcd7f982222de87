// The program's picture store against real servers on loopback: a photo uploaded by passive FTP
// (pyftpdlib writing into the service's picture folder) under the nick's picture name, loaded
// back from the service; a store that does not answer fails within its time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/ftp_upload.h"
#include "client/picture_store.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "ftp_server.h"
#include "service_process.h"

namespace falbrin::service {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kPictureLimit = 1 << 20;

TEST(PictureStore, APhotoUploadedByFtpIsLoadedBackFromTheService) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    FtpServer ftp((service.DataDir() / "pictures").string(), "falbrin", "s3cret:pw");
    ASSERT_TRUE(ftp.Started());
    const auto choice = net::ChooseFtpStore(
        "ftp://falbrin:s3cret:pw@127.0.0.1:" + std::to_string(ftp.Port()) + "/", std::nullopt);
    ASSERT_TRUE(choice.store) << choice.error;
    const std::string base = "http://127.0.0.1:" + std::to_string(service.Port());

    // A Cyrillic nick and a nick with punctuation: each gets a plain name of its own.
    const std::string photo("\xFF\xD8\xFF\xE0 photo \x00\x01 bytes \xFF\xD9", 22);
    for (const std::string& nick : {ToCp1251("Борис"), std::string("Ann.(1)")}) {
        SCOPED_TRACE(nick);
        const std::string name = net::PictureFileName(nick);
        EXPECT_EQ(net::UploadToFtp(*choice.store, name, photo), "");
        const net::WebTransfer loaded =
            net::CurlGet(net::PictureAddress(base, name), 3000ms, kPictureLimit);
        ASSERT_TRUE(loaded.reply) << loaded.error;
        EXPECT_EQ(*loaded.reply, photo);
    }
    // A new photo replaces the old one.
    const std::string newer("\xFF\xD8 newer \xFF\xD9", 11);
    const std::string name = net::PictureFileName("Ann.(1)");
    EXPECT_EQ(net::UploadToFtp(*choice.store, name, newer), "");
    EXPECT_EQ(net::CurlGet(net::PictureAddress(base, name), 3000ms, kPictureLimit).reply, newer);
    // A picture nobody uploaded, or one longer than the caller takes, is no picture.
    EXPECT_FALSE(
        net::CurlGet(net::PictureAddress(base, "nobody.jpg"), 3000ms, kPictureLimit).reply);
    EXPECT_FALSE(net::CurlGet(net::PictureAddress(base, name), 3000ms, 4).reply);

    // A wrong password and a stopped server fail, and say so without the password.
    net::FtpStore wrong = *choice.store;
    wrong.password = "guess";
    const std::string refused = net::UploadToFtp(wrong, name, photo);
    EXPECT_NE(refused, "");
    EXPECT_EQ(refused.find("guess"), std::string::npos);
    ftp.Stop();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(net::UploadToFtp(*choice.store, name, photo), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(service.Stop(), 0);
}

TEST(PictureStore, TheBuiltInStoreIsTheServicesLocalSetUp) {
    const net::FtpStore store = net::DefaultFtpStore();
    EXPECT_EQ(store.host, "127.0.0.1");
    EXPECT_EQ(store.port, 25621);
    EXPECT_EQ(store.user, "falbrin");
    EXPECT_EQ(store.password, "falbrin-pictures");
    EXPECT_EQ(store.folder, "");
}

}  // namespace
}  // namespace falbrin::service
