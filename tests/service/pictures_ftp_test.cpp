// Account pictures arrive by FTP into the folder the service serves: a real FTP server (pyftpdlib)
// on loopback writes into the data folder's pictures, a passive-mode upload puts a picture there,
// and the service hands it out by its name.
#include <curl/curl.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "service_process.h"

namespace falbrin::service {
namespace {

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    close(fd);
    return ntohs(a.sin_port);
}

bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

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
    const int port = FreePort();
    const std::string folder = (service.DataDir() / "pictures").string();
    const pid_t ftp = fork();
    if (ftp == 0) {
        const std::string p = std::to_string(port);
        const int quiet = open("/dev/null", O_WRONLY);  // the FTP server's session log
        dup2(quiet, STDERR_FILENO);
        execl("/usr/bin/python3", "python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", p.c_str(),
              "-w", "-d", folder.c_str(), "-u", "falbrin", "-P", "secret", nullptr);
        _exit(127);
    }
    for (int i = 0; i < 100 && !Accepts(port); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(Accepts(port)) << "the FTP server did not start";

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
    kill(ftp, SIGTERM);
    int status = 0;
    waitpid(ftp, &status, 0);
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
