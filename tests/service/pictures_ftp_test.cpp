// Account pictures arrive by FTP into the folder the service serves: a real FTP server (pyftpdlib)
// on loopback writes into the data folder's pictures, a passive-mode upload puts a picture there,
// and the service hands it out by its name.
#include <curl/curl.h>
#include <httplib.h>

#include <gtest/gtest.h>

#include <string>

#include "ftp_server.h"
#include "service_process.h"

namespace falbrin::service {
namespace {

struct Upload {
    std::string data;
    std::size_t at = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* u = static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, u->data.size() - u->at);
    u->data.copy(buffer, n, u->at);
    u->at += n;
    return n;
}

TEST(PicturesByFtp, AnUploadedPictureIsServedByItsName) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started());
    const std::string folder = (service.DataDir() / "pictures").string();
    FtpServer ftp(folder, "falbrin", "secret");
    ASSERT_TRUE(ftp.Started()) << "the FTP server did not start";
    const int port = ftp.Port();

    Upload picture{std::string("\xFF\xD8\xFF\xE0 a small picture \xFF\xD9", 23)};
    CURL* curl = curl_easy_init();
    ASSERT_NE(curl, nullptr);
    const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/ann.jpg";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERPWD, "falbrin:secret");
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &picture);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(picture.data.size()));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 0L);  // plain passive mode
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    const CURLcode uploaded = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    ftp.Stop();
    ASSERT_EQ(uploaded, CURLE_OK) << curl_easy_strerror(uploaded);

    httplib::Client http("127.0.0.1", service.Port());
    const auto res = http.Get("/pictures/ann.jpg");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, picture.data);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(service.Stop(), 0);
}

}  // namespace
}  // namespace falbrin::service
