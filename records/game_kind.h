// The kinds of game a player record, the history and the statistics tell apart. The numbers are
// those the history stores.
#pragma once

namespace falbrin::records {

enum class GameKind {
    kComputer = 0,      ///< against the computer
    kAccount = 1,       ///< as the online account player
    kOnlineServer = 2,  ///< at a table of the online game server
    kNetwork = 3,       ///< over the local network
};

}  // namespace falbrin::records
