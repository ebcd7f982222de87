// Settings: the one record of the user's choices (language, sound, cards, designs, fonts, the
// last network address, the passport for the world top ten, the recording of deals). It is read
// from "Falbrin.ini" at start-up and written back when the program ends; every part of the
// program reads it directly. Texts are held in UTF-8; the settings file stores them in
// Windows-1251. The two service addresses are held in plain form; the file stores them scrambled.
#pragma once

#include <string>
#include <string_view>

namespace falbrin::records {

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

struct Settings {
    int language = 0;
    bool soundOn = true;
    bool musicOn = true;
    bool gifAnimation = true;
    bool flyingCards = true;
    int clubView = 1;
    bool networkGame = false;
    bool ownCursor = true;
    int speed = kDefaultSpeed;
    int windowSize = 1;
    bool statsRegistered = true;
    bool likeSent = true;
    bool radioListFromServer = true;
    int titleColour = 1;
    bool newButtons = false;
    bool auxDesignPurple = false;
    int auxDesign = 2;
    int menuDesign = 0;
    int tableDesign = 0;
    bool saluteButtons = true;
    bool saluteCards = true;
    int faceStyle = 0;
    int backStyle = 0;
    bool oneBack = false;
    bool sevenExchangeBonus = false;
    bool shortGame = false;
    std::string fontLarge = "Comic Sans MS";
    std::string fontSmall = "Comic Sans MS";
    std::string fontSpecial1 = "FixedSys";
    std::string fontSpecial2 = "Courier New";
    int scaleLarge = 100;
    int scaleSmall = 100;
    int scaleSpecial1 = 100;
    int scaleSpecial2 = 100;
    std::string serverAddress = "127.0.0.1";
    std::string serverPort = "25666";
    int background = 2;
    int backgroundColour = 0;
    std::string lastPlayerName;
    std::string topTenAddress = BuiltInTopTenAddress();
    std::string topTenNick{kDefaultNick};
    std::string topTenCountry{kDefaultCountry};
    std::string topTenCity = "Moscow";
    std::string topTenSex = "M";
    std::string statsAddress = BuiltInStatsAddress();
    bool saveGamesAsGif = false;
    int gifCaptureArea = 1;
    int gifFrameDelay = 1000;

    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace falbrin::records
