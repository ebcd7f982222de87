#include "wire/web_status.h"

#include <gtest/gtest.h>

namespace falbrin::net {
namespace {

TEST(WebStatus, WhatTheServiceWritesTheProgramReads) {
    const ServiceStatus s = ReadStatusPage(WriteStatusPage("http://h:1", false, true));
    EXPECT_FALSE(s.chatPaused);
    EXPECT_TRUE(s.boardsPaused);
    EXPECT_EQ(s.boardAddress, "http://h:1/board");
    EXPECT_EQ(s.secondBoardAddress, "http://h:1/board");
    EXPECT_EQ(s.statisticsAddress, "http://h:1/stat");
    EXPECT_EQ(s.accountAddress, "http://h:1/account");
    EXPECT_TRUE(ReadStatusPage(WriteStatusPage("x", true, false)).chatPaused);
    // The mobile edition only where the operator names it.
    EXPECT_FALSE(s.mobileAddress);
    EXPECT_FALSE(s.storeAddress);
    const ServiceStatus mobile = ReadStatusPage(WriteStatusPage(
        "http://h:1", false, false, {"http://h:1/download/f.apk", "https://s/x?id=1"}));
    EXPECT_EQ(mobile.mobileAddress, "http://h:1/download/f.apk");
    EXPECT_EQ(mobile.storeAddress, "https://s/x?id=1");
    EXPECT_EQ(mobile.boardAddress, "http://h:1/board");
}

TEST(WebStatus, ReadingPagesOfOtherShapes) {
    // One separator character of any kind, then the address up to "#".
    EXPECT_EQ(ReadStatusPage("WTGamesPath:http://a/b#rest").boardAddress, "http://a/b");
    EXPECT_EQ(ReadStatusPage("xxAccPath=#").accountAddress, "");
    // No word, or no "#" after it: the reader keeps its own address.
    EXPECT_FALSE(ReadStatusPage("").boardAddress);
    EXPECT_FALSE(ReadStatusPage("WTGamesPath=http://a/b").boardAddress);
    EXPECT_FALSE(ReadStatusPage("WTGamesPath").boardAddress);
    // "WTGamesPatt" is not "WTGamesPath".
    const ServiceStatus s = ReadStatusPage("WTGamesPatt=http://second#");
    EXPECT_FALSE(s.boardAddress);
    EXPECT_EQ(s.secondBoardAddress, "http://second");
}

}  // namespace
}  // namespace falbrin::net
