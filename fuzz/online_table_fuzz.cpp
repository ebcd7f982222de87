// One seat at the online table (OnlineTableDriver over a deal flow) fed arbitrary reads from a
// game server, between its own actions and ticks of its move clock. The first byte picks the
// seat and the first deal; the seat joins and takes that deal, then the rest is cut into reads at
// every byte 0xFF. After each read the next byte picks one action the table offers, or a tick
// of the clock. Nothing received is checked for turn or legality, so the table may disagree with
// any real game; what must hold is that nothing crashes or reads outside a hand, that every
// record written is 20 characters with the own seat digit, that the stream holds less than one
// deal, that a game ends at most once, and that nothing is read after the driver let go.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "client/online_table_driver.h"
#include "fuzz/table_actions.h"
#include "game/deal_flow.h"
#include "game/deal_setup.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "wire/protocol_relay.h"
#include "wire/table_record.h"

namespace {

using namespace falbrin;
using namespace falbrin::net;
using fuzz::Require;
using fuzz::RequireSaneTable;

struct Seat : OnlineTableOwner {
    game::PresentationRecorder view{false};
    game::GameRecordsRecorder records;
    game::SeededRandom random{1};
    game::RandomPolicy unused{1};
    OnlineTableDriver driver;
    game::DealFlow flow{view, driver, view, records, random, unused};
    int seat;
    int overs = 0;
    bool closed = false;

    Seat(int s, PeerStream::Limits limits) : driver(s, "Anna", *this, limits), seat(s) {
        driver.Attach(flow);
        view.switches.flyingCards = false;
    }
    void Write(std::string_view bytes) override {
        Require(bytes.size() == kRelayRecordSize);
        Require(bytes.back() == static_cast<char>('0' + seat));
    }
    void CloseConnection() override { closed = true; }
    void GameOver(OnlineEnd, const std::optional<EndNotice>&) override { ++overs; }
};

// One action the table offers, or a tick of the clock, picked by a byte.
void ActOnce(Seat& seat, std::uint8_t pick) {
    std::vector<int> choices{0};  // 0: a tick of the clock
    fuzz::AddOfferedActions(seat.flow, choices);
    const int choice = choices[pick % choices.size()];
    if (choice == 0) {
        seat.driver.Tick();
        return;
    }
    fuzz::TakeAction(seat.flow, choice);
    seat.driver.AfterOwnAction();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    PeerStream::Limits limits;
    limits.maxRead = 2048;
    limits.maxUnknown = 4096;
    limits.maxWaiting = 32;
    Seat seat((data[0] & 1) != 0 ? 2 : 1, limits);
    seat.driver.SetOpponentName("Boris");
    seat.driver.Open();
    seat.driver.SocketConnected();
    game::DealState dealt;
    game::SeededRandom shuffle(data[0]);
    game::ShuffleAndDeal(dealt, shuffle);
    seat.driver.Receive(DealRecord(dealt.PackOrder));
    Require(seat.flow.deal().DealActive);

    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\xFF');
        const std::string_view read = rest.substr(0, cut);
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
        seat.driver.Receive(read);
        RequireSaneTable(seat.flow.deal());
        ActOnce(seat, read.empty() ? 0 : static_cast<std::uint8_t>(read.back()));
        RequireSaneTable(seat.flow.deal());
        Require(seat.overs <= 1);
    }
    seat.driver.ConnectionClosed();
    Require(seat.overs <= 1);
    return 0;
}
