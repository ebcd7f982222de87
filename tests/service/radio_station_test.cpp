// The service's radio stations: the broadcaster alone with a fast clock, and the stream route of
// the HTTP server in this process (a fast clock and small buffers, so that a stalled listener
// shows within seconds).
#include "service/radio_station.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "service/http_server.h"
#include "service/sqlite_store.h"
#include "service/web_service.h"
#include "tests/common/mp3_builder.h"

namespace falbrin::service {
namespace {

using namespace std::chrono_literals;
using namespace mp3_builder;

// The station's clock runs this many times faster than real time.
constexpr int kSpeed = 20;

RadioOptions FastOptions(std::size_t buffer = 256 * 1024) {
    RadioOptions o;
    o.listenerBufferBytes = buffer;
    o.tick = 20ms;
    const auto start = std::chrono::steady_clock::now();
    o.now = [start] { return start + (std::chrono::steady_clock::now() - start) * kSpeed; };
    return o;
}

// The most a kernel lets a TCP connection hold unsent (its largest send buffer), from
// /proc/sys/net/ipv4/tcp_wmem where the system has it.
std::size_t LargestSendBuffer() {
    std::ifstream wmem("/proc/sys/net/ipv4/tcp_wmem");
    std::size_t least = 0;
    std::size_t usual = 0;
    std::size_t most = 0;
    if (wmem >> least >> usual >> most && most > 0) {
        return most;
    }
    return 4U << 20;
}

// Everything a listener gets within a real-time span.
std::string Listen(RadioListener& l, std::chrono::milliseconds span) {
    std::string all;
    const auto end = std::chrono::steady_clock::now() + span;
    std::string chunk;
    while (std::chrono::steady_clock::now() < end && l.Next(chunk, 50ms)) {
        all += chunk;
    }
    return all;
}

// The frame numbers in a stream of our frames, in order.
std::vector<int> Numbers(const std::string& stream) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at + kFrameBytes <= stream.size(); at += kFrameBytes) {
        EXPECT_EQ(stream.compare(at, 4, kHeader128, 4), 0) << "frame boundary lost at " << at;
        numbers.push_back(std::atoi(stream.c_str() + at + 5));
    }
    return numbers;
}

TEST(RadioStation, ListenersShareOneEndlessStreamFromTheCurrentPoint) {
    // Two pieces of 200 frames (five seconds each), longer than the test listens, so that a
    // run of frames is found in one place only.
    RadioStation station({Frames(1, 200), Id3Tag(50) + InformationFrame() + Frames(1001, 200)},
                         FastOptions());
    ASSERT_TRUE(station.OnAir());
    auto a = station.Join();
    ASSERT_TRUE(a);
    const std::string early = Listen(*a, 200ms);
    auto b = station.Join();
    ASSERT_TRUE(b);
    const std::string laterA = Listen(*a, 300ms);
    const std::string allB = Listen(*b, 300ms);
    const std::string allA = early + laterA;

    // Whole frames only, in the station's order, the tag and the information frame left out.
    const auto numbers = Numbers(allA);
    ASSERT_GT(numbers.size(), 200U) << "the station went on to its second piece";
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const int last = numbers[i - 1];
        const int expected = last == 200 ? 1001 : last == 1200 ? 1 : last + 1;
        ASSERT_EQ(numbers[i], expected) << "after frame " << numbers[i - 1];
    }
    // The later listener's bytes are the first listener's bytes from the point it joined.
    ASSERT_GT(allB.size(), 10 * kFrameBytes);
    const auto at = allA.find(allB.substr(0, 4 * kFrameBytes));
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, 0U) << "the second listener did not start at the beginning";
    const std::size_t common = std::min(allA.size() - at, allB.size());
    EXPECT_EQ(allA.substr(at, common), allB.substr(0, common));
    EXPECT_GT(common, 8 * kFrameBytes);
}

TEST(RadioStation, AStalledListenerIsDroppedAndHoldsNoMoreThanItsBuffer) {
    constexpr std::size_t kBuffer = 64 * kFrameBytes;  // more than one chunk of the station
    RadioStation station({Frames(1, 50)}, FastOptions(kBuffer));
    auto stalled = station.Join();
    auto reader = station.Join();
    ASSERT_TRUE(stalled && reader);
    std::size_t most = 0;
    std::string chunk;
    for (int i = 0; i < 40 && !stalled->Dropped(); ++i) {
        most = std::max(most, stalled->Waiting());
        ASSERT_TRUE(reader->Next(chunk, 50ms));
    }
    EXPECT_TRUE(stalled->Dropped());
    EXPECT_LE(most, kBuffer);
    EXPECT_EQ(stalled->Waiting(), 0U) << "a dropped listener lets go of its bytes";
    EXPECT_FALSE(stalled->Next(chunk, 10ms));
    EXPECT_EQ(station.Listeners(), 1U);
    EXPECT_FALSE(Listen(*reader, 100ms).empty()) << "the others go on listening";
}

TEST(RadioStation, RefusesListenersWhenFullOffTheAirOrStopped) {
    RadioOptions options = FastOptions();
    options.maxListeners = 2;
    RadioStation station({Frames(1, 10)}, options);
    auto a = station.Join();
    auto b = station.Join();
    EXPECT_TRUE(a && b);
    EXPECT_FALSE(station.Join()) << "full";
    station.Leave(a);
    EXPECT_TRUE(station.Join()) << "a place came free";
    std::string chunk;
    station.Stop();
    EXPECT_FALSE(b->Next(chunk, 10ms));
    EXPECT_FALSE(station.Join());

    for (const auto& pieces : std::vector<std::vector<std::string>>{
             {}, {"not an mp3 at all"}, {std::string(5000, '\xFF')}}) {
        RadioStation silent(pieces, FastOptions());
        EXPECT_FALSE(silent.OnAir());
        EXPECT_FALSE(silent.Join());
    }
    // A piece at another sample rate is left out rather than change the rate mid-stream.
    RadioStation mixed({Frames(1, 5), Frame(1, kHeaderMpeg2, 208) + Frame(2, kHeaderMpeg2, 208)},
                       FastOptions());
    auto l = mixed.Join();
    ASSERT_TRUE(l);
    for (int n : Numbers(Listen(*l, 100ms))) {
        EXPECT_LE(n, 5);
    }
}

// A raw HTTP client on loopback: the request, then whatever the server sends.
class RawClient {
  public:
    RawClient(int port, const std::string& path, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) {
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            connected_ = ::send(fd_, request.data(), request.size(), 0) ==
                         static_cast<ssize_t>(request.size());
        }
    }
    ~RawClient() { ::close(fd_); }
    bool Connected() const { return connected_; }
    /// Reads until `bytes` arrived, `until` was seen, the peer closed or the time ran out.
    std::string Read(std::size_t bytes, std::chrono::milliseconds span,
                     std::string_view until = {}) {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + span;
        char buffer[16384];
        while (got.size() < bytes && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed_ = true;
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
            if (!until.empty() && got.find(until) != std::string::npos) {
                break;
            }
        }
        return got;
    }
    bool Closed() const { return closed_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
};

class RadioRoute : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("falbrin-radio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "music");
        std::ofstream(dir_ / "music" / "a.mp3", std::ios::binary) << Frames(1, 400);
        std::ofstream(dir_ / "music" / "b.mp3", std::ios::binary) << Frames(1001, 400);
        store_ = std::make_unique<SqliteStore>((dir_ / "service.db").string());
        ServiceSettings settings;
        settings.dataDir = dir_;
        service_ = std::make_unique<WebService>(*store_, settings);
        pages_ = std::make_unique<Pages>(dir_);
        pages_->InstallDefaults();
        HttpSettings http;
        http.port = 0;
        http.threads = 16;
        http.log = [](const std::string&) {};
        http.radio = FastOptions(128 * kFrameBytes);
        server_ = std::make_unique<HttpServer>(*service_, *pages_, http);
        std::string error;
        ASSERT_TRUE(server_->Bind(error)) << error;
        thread_ = std::thread([this] { server_->Run(); });
    }
    void TearDown() override {
        if (server_) {
            server_->Stop();
        }
        if (thread_.joinable()) {
            thread_.join();
        }
        server_.reset();
        std::filesystem::remove_all(dir_);
    }
    // The body after the reply's header, and the header.
    static std::pair<std::string, std::string> Split(const std::string& reply) {
        const auto end = reply.find("\r\n\r\n");
        return end == std::string::npos
                   ? std::pair{reply, std::string()}
                   : std::pair{reply.substr(0, end + 2), reply.substr(end + 4)};
    }

    std::filesystem::path dir_;
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<WebService> service_;
    std::unique_ptr<Pages> pages_;
    std::unique_ptr<HttpServer> server_;
    std::thread thread_;
};

TEST_F(RadioRoute, TwoListenersGetTheSameEndlessStreamWithoutALength) {
    RawClient first(server_->Port(), "/radio/stream/1");
    ASSERT_TRUE(first.Connected());
    auto [header, a] = Split(first.Read(40 * kFrameBytes, 3s));
    EXPECT_NE(header.find("200 OK"), std::string::npos) << header;
    EXPECT_NE(header.find("audio/mpeg"), std::string::npos) << header;
    EXPECT_EQ(header.find("Content-Length"), std::string::npos) << header;
    EXPECT_EQ(header.find("chunked"), std::string::npos) << "a plain stream, as radios send";

    RawClient second(server_->Port(), "/radio/stream/1");
    const auto b = Split(second.Read(20 * kFrameBytes, 3s)).second;
    a += first.Read(60 * kFrameBytes, 3s);
    ASSERT_GE(b.size(), 8 * kFrameBytes);
    const auto at = a.find(b.substr(0, 4 * kFrameBytes));
    ASSERT_NE(at, std::string::npos) << "the second listener joined the same stream";
    const std::size_t common = std::min(a.size() - at, b.size());
    EXPECT_EQ(a.substr(at, common), b.substr(0, common));
    EXPECT_FALSE(first.Closed());

    // Station 2 plays the pieces the other way round; there is no station 3.
    RawClient two(server_->Port(), "/radio/stream/2");
    const auto other = Split(two.Read(4 * kFrameBytes, 3s)).second;
    ASSERT_GE(other.size(), 4U * kFrameBytes);
    EXPECT_EQ(other.compare(0, 4, kHeader128, 4), 0);
    for (const char* path : {"/radio/stream/3", "/radio/stream/0", "/radio/stream/x"}) {
        RawClient none(server_->Port(), path);
        const auto reply = none.Read(1000, 2s, "\r\n\r\n");
        EXPECT_EQ(reply.rfind("HTTP/1.1 404", 0), 0U) << path << ": " << reply;
    }
}

TEST_F(RadioRoute, AStalledListenerIsCutOffWhileOthersPlayOn) {
    RawClient stalled(server_->Port(), "/radio/stream/1", 4096);
    ASSERT_TRUE(stalled.Connected());
    RawClient reader(server_->Port(), "/radio/stream/1");
    // The other listener hears on until the station has sent more than the stalled listener's
    // buffer and the largest buffers the kernel may give its connection hold (the send buffer
    // grows on demand, so a fixed span is not enough on every system).
    const std::size_t beyondBuffers = LargestSendBuffer() + (2U << 20);
    std::string heard;
    const auto end = std::chrono::steady_clock::now() + 40s;
    while (heard.size() < beyondBuffers && std::chrono::steady_clock::now() < end) {
        heard += reader.Read(1 << 20, 200ms);
    }
    ASSERT_GE(heard.size(), beyondBuffers) << "the station stopped sending";
    EXPECT_FALSE(reader.Closed());
    EXPECT_GT(heard.size(), 1000 * kFrameBytes);
    // The stalled listener finds its stream ended: what the sockets held, then the close.
    std::string rest;
    for (int i = 0; i < 100 && !stalled.Closed(); ++i) {
        rest += stalled.Read(1 << 20, 100ms);
    }
    EXPECT_TRUE(stalled.Closed());
    EXPECT_LT(rest.size(), heard.size());
}

TEST_F(RadioRoute, TheStationListNamesTheStationsAtTheServicesAddress) {
    RawClient list(server_->Port(), "/radio/ZibRadio.ser");
    const auto body = Split(list.Read(1 << 16, 2s, "stream/2#")).second;
    const std::string base = "http://127.0.0.1:" + std::to_string(server_->Port());
    EXPECT_NE(body.find("#ZIB0001#Falbrin Radio#Russian Federation#" + base + "/radio/stream/1#"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(base + "/radio/stream/2#"), std::string::npos) << body;
}

}  // namespace
}  // namespace falbrin::service
