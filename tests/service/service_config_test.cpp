/*
 * Checks the service's configuration parsing: how ParseHostPort splits an address into host and
 * port, and how ParseServeArguments fills a ServiceConfig from a config file and from command-line
 * flags, with the flags taking precedence. A non-empty string from ParseServeArguments is its
 * error.
 */
#include "service/service_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace falbrin::service {
namespace {

TEST(ServiceConfig, HostAndPort) {
    // Each case pairs the text with its expected parse, where nullopt means refused. A bracketed
    // IPv6 host loses its brackets and port 0 is accepted. A missing colon, an empty host, a port
    // above 65535 or a non-digit port is refused.
    const std::pair<std::string, std::optional<std::pair<std::string, int>>> cases[] = {
        {"127.0.0.1:25680", std::pair{std::string("127.0.0.1"), 25680}},
        {"[::1]:80", std::pair{std::string("::1"), 80}},
        {"0.0.0.0:0", std::pair{std::string("0.0.0.0"), 0}},
        {"127.0.0.1", std::nullopt},
        {":80", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:8o", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseHostPort(text), expected) << text;
    }
}

TEST(ServiceConfig, FileThenCommandLine) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("falbrin-service-" + std::to_string(::getpid()) + ".conf");
    // The file mixes a comment line, a blank line, and settings written with and without spaces
    // around the equals sign.
    std::ofstream(file) << "# a comment\n\nlisten = 0.0.0.0:8080\ndata=/srv/falbrin\n"
                           "tables-port = 30000\nsync = normal\n";
    ServiceConfig config;
    EXPECT_EQ(
        ParseServeArguments(config, {"--listen", "127.0.0.1:9000", "--config", file.string()}), "");
    EXPECT_EQ(config.listenPort, 9000);  // the command line wins, wherever --config stands
    EXPECT_EQ(config.dataDir, "/srv/falbrin");
    EXPECT_EQ(config.tablesPort, 30000);
    EXPECT_EQ(config.sync, "normal");

    std::ofstream(file) << "listen = 0.0.0.0:8080\ncolour = blue\n";
    ServiceConfig other;
    EXPECT_NE(ParseServeArguments(other, {"--config", file.string()}).find(":2: unknown setting"),
              std::string::npos);
    std::filesystem::remove(file);

    // Every list below must be refused. The two mobile links with non-https schemes fail here,
    // while the https links further down pass.
    const std::vector<std::vector<std::string>> refused = {
        {"--sync", "sometimes"},
        {"--threads", "0"},
        {"--tables-port", "65530"},
        {"--listen"},
        {"stray"},
        {"--config", "/nonexistent/falbrin.conf"},
        {"--mobile-download", "file:///etc/passwd"},
        {"--mobile-store", "javascript:x"},
    };
    for (const auto& args : refused) {
        ServiceConfig c;
        EXPECT_NE(ParseServeArguments(c, args), "") << args[0];
    }
    ServiceConfig c;
    EXPECT_EQ(ParseServeArguments(c, {"--no-rate-limits"}), "");
    EXPECT_FALSE(c.rateLimits);
    EXPECT_EQ(ParseServeArguments(
                  c, {"--mobile-download", "https://h/f.apk", "--mobile-store", "https://store/f"}),
              "");
    EXPECT_EQ(c.mobileDownload, "https://h/f.apk");
    EXPECT_EQ(c.mobileStore, "https://store/f");
}

}  // namespace
}  // namespace falbrin::service
