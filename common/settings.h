// Settings: the one record of the user's choices (language, sound, cards, designs, fonts, the
// last network address, the passport for the world top ten, the recording of deals). It is read
// from "Falbrin.ini" at start-up and written back when the program ends. The record is made of
// a few parts by concern, so that a module that needs only the fonts or the recording switches
// takes only that part; `Settings` inherits them all, so every field keeps its one name. Texts
// are held in UTF-8; the settings file stores them in Windows-1251. The two service addresses are
// held in plain form; the file stores them scrambled.
#pragma once

#include <string>
#include <string_view>

namespace falbrin {

/// Card-flight speed used when the stored one is out of range.
inline constexpr int kDefaultSpeed = 4;
/// The continent and country of a passport that has not been filled in.
inline constexpr std::string_view kDefaultCountry = "1-001";
inline constexpr std::string_view kDefaultNick = "Incognito";

/// The built-in address of the world top-ten service, scrambled.
std::string_view BuiltInTopTenAddressScrambled();
/// The built-in address of the usage service, scrambled.
std::string_view BuiltInStatsAddressScrambled();
/// The built-in top-ten address in plain form.
std::string BuiltInTopTenAddress();
/// The built-in usage-service address in plain form.
std::string BuiltInStatsAddress();

/// The four font roles: family names as the user chose them and their scales in percent.
struct FontSettings {
    std::string fontLarge = "Comic Sans MS";
    std::string fontSmall = "Comic Sans MS";
    std::string fontSpecial1 = "FixedSys";
    std::string fontSpecial2 = "Courier New";
    int scaleLarge = 100;
    int scaleSmall = 100;
    int scaleSpecial1 = 100;
    int scaleSpecial2 = 100;

    friend bool operator==(const FontSettings&, const FontSettings&) = default;
};

/// The card faces and backs.
struct DeckSettings {
    int faceStyle = 0;
    int backStyle = 0;
    bool oneBack = false;

    friend bool operator==(const DeckSettings&, const DeckSettings&) = default;
};

/// The table's felt: texture and colour.
struct BackgroundSettings {
    int background = 2;
    int backgroundColour = 0;

    friend bool operator==(const BackgroundSettings&, const BackgroundSettings&) = default;
};

/// The smallest window size: the design space at its own pixels, where several panels keep the
/// pixel sizes of their pictures.
inline constexpr int kSmallestWindowSize = 1;

/// The two looks of the menu screen and of the table (`menuDesign`, `tableDesign`).
inline constexpr int kCustomizableDesign = 0;
inline constexpr int kPurpleDesign = 1;

/// The looks of the menu, the table, the buttons and the secondary windows.
struct DesignSettings {
    int titleColour = 1;
    bool newButtons = false;
    bool auxDesignPurple = false;
    int auxDesign = 2;
    int menuDesign = kCustomizableDesign;
    int tableDesign = kCustomizableDesign;

    friend bool operator==(const DesignSettings&, const DesignSettings&) = default;
};

/// The GIF recording of deals.
struct RecordingSettings {
    bool saveGamesAsGif = false;
    int gifCaptureArea = 1;
    int gifFrameDelay = 1000;

    friend bool operator==(const RecordingSettings&, const RecordingSettings&) = default;
};

/// The local-network game: the switch and the last server address and port.
struct NetworkSettings {
    bool networkGame = false;
    std::string serverAddress = "127.0.0.1";
    std::string serverPort = "25666";

    friend bool operator==(const NetworkSettings&, const NetworkSettings&) = default;
};

/// The passport for the world top ten and the usage service, with their addresses.
struct PassportSettings {
    std::string topTenAddress = BuiltInTopTenAddress();
    std::string topTenNick{kDefaultNick};
    std::string topTenCountry{kDefaultCountry};
    std::string topTenCity = "Moscow";
    std::string topTenSex = "M";
    std::string statsAddress = BuiltInStatsAddress();
    bool statsRegistered = true;
    bool likeSent = true;

    friend bool operator==(const PassportSettings&, const PassportSettings&) = default;
};

struct Settings : FontSettings,
                  DeckSettings,
                  BackgroundSettings,
                  DesignSettings,
                  RecordingSettings,
                  NetworkSettings,
                  PassportSettings {
    int language = 0;
    bool soundOn = true;
    bool musicOn = true;
    bool gifAnimation = true;
    bool flyingCards = true;
    int clubView = 1;
    bool ownCursor = true;
    int speed = kDefaultSpeed;
    int windowSize = kSmallestWindowSize;
    bool radioListFromServer = true;
    bool saluteButtons = true;
    bool saluteCards = true;
    bool sevenExchangeBonus = false;
    bool shortGame = false;
    bool strongOpponent = false;  // the strong computer player instead of the classic one
    std::string lastPlayerName;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace falbrin
