// One side of a local-network game (LanDriver over a deal flow) fed arbitrary reads from a peer,
// between its own actions. The first byte picks the side and the seed of the first deal; the
// side is connected and its game started (the client has taken a real deal over), then the rest
// is cut into reads at every byte 0xFF. After each read this side takes one of the actions its
// table offers, picked by the next byte. Nothing received is checked for turn or legality, so
// the tables may disagree with any real game; what must hold is that nothing crashes, reads
// outside a hand or runs away, and that every card stays where a card can be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "client/lan_driver.h"
#include "fuzz/table_actions.h"
#include "game/deal_flow.h"
#include "game/deal_setup.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_messages.h"

namespace {

using namespace falbrin;
using namespace falbrin::net;
using fuzz::Require;
using fuzz::RequireSaneTable;

struct Side : LanDriverOwner {
    game::PresentationRecorder view{false};
    game::GameRecordsRecorder records;
    game::SeededRandom random;
    game::RandomPolicy unused{1};
    LanDriver driver;
    game::DealFlow flow{view, driver, view, records, random, unused};
    std::size_t written = 0;

    Side(NetRole role, std::uint64_t seed) : random(seed), driver(role, "Anna", *this, Limits()) {
        driver.Attach(flow);
        view.switches.flyingCards = false;
    }
    static PeerStream::Limits Limits() {
        PeerStream::Limits limits;
        limits.maxRead = 2048;
        limits.maxUnknown = 4096;
        limits.maxWaiting = 32;
        return limits;
    }
    void Write(std::string_view bytes) override { written += bytes.size(); }
    void Connected(const std::string&) override { driver.StartGame(game::RulesSettings{}); }
};

// One action the table offers this side, picked by a byte.
void ActOnce(Side& side, std::uint8_t pick) {
    std::vector<int> choices;
    fuzz::AddOfferedActions(side.flow, choices);
    if (choices.empty()) {
        return;
    }
    fuzz::TakeAction(side.flow, choices[pick % choices.size()]);
    side.driver.AfterOwnAction();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool client = (data[0] & 1) != 0;
    Side side(client ? NetRole::Client : NetRole::Server, data[0] >> 1);
    side.driver.Open();
    if (client) {
        side.driver.SocketConnected();
        game::DealState dealt;
        game::SeededRandom shuffle(data[0]);
        game::ShuffleAndDeal(dealt, shuffle);
        side.driver.Receive(HandshakeReplyMessage("Boris") +
                            BuildDealMessage(dealt.PackOrder, data[0] & 2, data[0] & 4));
    } else {
        side.driver.Receive(HandshakeMessage("Boris"));
    }
    Require(side.driver.link() == LanLinkState::Connected);

    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty() && !side.driver.ended()) {
        const std::size_t cut = rest.find('\xFF');
        const std::string_view read = rest.substr(0, cut);
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
        side.driver.Receive(read);
        RequireSaneTable(side.flow.deal());
        ActOnce(side, read.empty() ? 0 : static_cast<std::uint8_t>(read.back()));
        RequireSaneTable(side.flow.deal());
    }
    side.driver.PeerClosed();
    Require(side.driver.ended());
    return 0;
}
