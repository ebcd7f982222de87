// The radio's station list and settings file.
#include "wire/radio_list.h"

#include <gtest/gtest.h>

namespace falbrin::net {
namespace {

// The list mixes CR LF and LF line ends and has a "#" comment line and an empty line. There is a
// station with no logo field and one with an empty logo field. Broken lines have too few fields, a
// two-letter code, an empty name or an empty address. The last line has no line end.
constexpr std::string_view kList =
    "# comment line: RUS#COMMENT#Not a station#Russian Federation#http://x/#LOGO\r\n"
    "RUS#ZIB0001#Falbrin Radio#Russian Federation#http://127.0.0.1:25680/radio/stream/1#"
    "RRADIO_LOGO_FALBRIN1\r\n"
    "\r\n"
    "UK0#ZIB0003#No Logo#United Kingdom#http://127.0.0.1/uk\n"
    "RUS#ZIB0002#Falbrin Radio Two#Russian Federation#http://127.0.0.1/two#\n"
    "USA#SHORT\n"
    "US#ZIB0009#Two Letter Code#USA#http://127.0.0.1/us#L\n"
    "USA#ZIB0010##USA#http://127.0.0.1/us#L\n"
    "USA#ZIB0011#No Address#USA##L\n"
    "JAP#ZIB0012#Last Line#Japan#http://127.0.0.1/jp#LOGO_JP";

TEST(RadioList, ReadsStationsSkippingCommentsAndBrokenLines) {
    const auto list = ParseStationList(kList);
    // Of all the lines, only ZIB0001, ZIB0003, ZIB0002 and ZIB0012 survive, in file order.
    ASSERT_EQ(list.size(), 4U);
    EXPECT_EQ(list[0],
              (RadioStationLine{"RUS", "ZIB0001", "Falbrin Radio", "Russian Federation",
                                "http://127.0.0.1:25680/radio/stream/1", "RRADIO_LOGO_FALBRIN1"}));
    // Without a logo (no field, or an empty one) a station shows the unknown-station logo.
    EXPECT_EQ(list[1].logo, kUnknownStationLogo);
    EXPECT_EQ(list[1].code, "UK0");
    EXPECT_EQ(list[2].logo, kUnknownStationLogo);
    EXPECT_EQ(list[3].key, "ZIB0012");
    EXPECT_EQ(list[3].logo, "LOGO_JP");
    // Empty text, blank lines and a lone "#" give no stations.
    EXPECT_TRUE(ParseStationList("").empty());
    EXPECT_TRUE(ParseStationList("\n\n#\n").empty());
}

TEST(RadioList, FiltersByCountryAndFindsByKey) {
    const auto list = ParseStationList(kList);
    // The filter is an index into the fixed 28-entry RadioCountries table. Index 0 is RUS, 14 is
    // UK0 and 27 is SK0, while -1 and 28 lie outside it and match nothing.
    ASSERT_EQ(RadioCountries().size(), 28U);
    EXPECT_EQ(RadioCountries()[0].code, "RUS");
    EXPECT_EQ(RadioCountries()[14].code, "UK0");
    EXPECT_EQ(RadioCountries()[27].code, "SK0");
    struct Case {
        int filter;
        std::vector<std::string> keys;
    };
    for (const auto& c : std::vector<Case>{{0, {"ZIB0001", "ZIB0002"}},
                                           {14, {"ZIB0003"}},
                                           {26, {"ZIB0012"}},
                                           {12, {}},
                                           {-1, {}},
                                           {28, {}}}) {
        std::vector<std::string> keys;
        for (const auto& s : StationsOfCountry(list, c.filter)) {
            keys.push_back(s.key);
        }
        EXPECT_EQ(keys, c.keys) << "filter " << c.filter;
    }
    ASSERT_TRUE(FindStation(list, "ZIB0002"));
    EXPECT_EQ(FindStation(list, "ZIB0002")->url, "http://127.0.0.1/two");
    // Only stations that survived parsing are found, so neither the comment line's key nor the
    // dropped two-letter line can be looked up.
    EXPECT_FALSE(FindStation(list, "COMMENT"));
    EXPECT_FALSE(FindStation(list, "ZIB0009"));
}

TEST(RadioList, SettingsFileRoundTripsAndFallsBackToDefaults) {
    const RadioState defaults = DefaultRadioState();
    // An empty settings text gives exactly the defaults.
    EXPECT_EQ(ReadRadioSettings(""), defaults);
    EXPECT_FALSE(defaults.Enabled);
    EXPECT_EQ(defaults.Volume, 30);
    EXPECT_EQ(defaults.Country, "Russian Federation");
    EXPECT_EQ(defaults.Resurs, kDefaultStationLogo);

    RadioState s{"Station", "http://127.0.0.1/s", "USA", "LOGO", true, 70, 12};
    // Seven lines are written, each ended by CR LF, in the order of the state's fields, with
    // Enabled written as "1".
    EXPECT_EQ(WriteRadioSettings(s),
              "Station\r\nhttp://127.0.0.1/s\r\nUSA\r\nLOGO\r\n1\r\n70\r\n12\r\n");
    EXPECT_EQ(ReadRadioSettings(WriteRadioSettings(s)), s);
    // A field with an end of line inside cannot shift the lines after it.
    s.Name = "Two\r\nLines";
    EXPECT_EQ(ReadRadioSettings(WriteRadioSettings(s)).Volume, 70);

    struct Case {
        std::string text;
        bool enabled;
        int volume;
        int filter;
    };
    // Enabled is true only for "1". A volume that is not a number falls back to 30, is clamped to
    // 0..100 and is rounded down to a step of ten, so 44 gives 40. A station filter outside 0..27
    // or not a number becomes 0, and missing lines keep their defaults.
    for (const auto& c : std::vector<Case>{
             {"a\nb\nc\nd\n1\n40\n3\n", true, 40, 3},
             {"a\nb\nc\nd\nyes\n40\n3", false, 40, 3},
             {"a\nb\nc\nd\n1\nloud\nx\n", true, 30, 0},   // not numbers: the defaults
             {"a\nb\nc\nd\n1\n250\n99\n", true, 100, 0},  // out of range
             {"a\nb\nc\nd\n1\n-5\n-1\n", true, 0, 0},
             {"a\nb\nc\nd\n1\n44\n27\n", true, 40, 27},  // between steps
             {"a\nb\nc\nd\n1\n", true, 30, 0},           // short file
         }) {
        const RadioState r = ReadRadioSettings(c.text);
        EXPECT_EQ(r.Enabled, c.enabled) << c.text;
        EXPECT_EQ(r.Volume, c.volume) << c.text;
        EXPECT_EQ(r.KakStations, c.filter) << c.text;
    }
}

TEST(RadioList, VolumeStepsStayWithinTheScale) {
    // The volume moves in steps of ten and is clamped to 0..100. The picture name ends in the
    // volume divided by ten, written as two digits, so 30 gives "03" and 100 gives "10".
    EXPECT_EQ(RadioVolumeUp(100), 100);
    EXPECT_EQ(RadioVolumeUp(90), 100);
    EXPECT_EQ(RadioVolumeDown(0), 0);
    EXPECT_EQ(RadioVolumeDown(10), 0);
    EXPECT_EQ(RadioVolumeUp(30), 40);
    EXPECT_EQ(RadioVolumePicture(0), "RRADIO_VOLUME00");
    EXPECT_EQ(RadioVolumePicture(30), "RRADIO_VOLUME03");
    EXPECT_EQ(RadioVolumePicture(100), "RRADIO_VOLUME10");
}

}  // namespace
}  // namespace falbrin::net
