// The rules of a recorded deal: the file name from the date and time, the notice's place, and the
// frames: unchanged pictures dropped, 250 at most, delays in hundredths with the final table shown
// for five seconds, pictures of another size fitted.
#include <gtest/gtest.h>

#include "table/recorded_frames.h"
#include "table/recording_rules.h"
#include "tests/common/gif_reading.h"
#include "tests/common/test_picture.h"

namespace falbrin::table {
namespace {

using test::Rgb;
using test::TestPicture;

// The card colour differs from the felt, so each step changes exactly one pixel.
constexpr PixelColour kFelt = Rgb(0, 90, 40);
constexpr PixelColour kCard = Rgb(250, 250, 250);

// The n-th picture of a deal in small: a card moved n pixels along a 16 x 16 table.
TestPicture Step(int n) {
    TestPicture p(16, 16, kFelt);
    // Column n % 16 and row n / 16 % 16 keep the first 256 steps distinct, so consecutive pictures
    // always differ until the frame limit is reached.
    p.at(n % 16, n / 16 % 16) = kCard;
    return p;
}

TEST(RecordingRules, FileNameFromDateAndTime) {
    struct Case {
        RecordingTime at;
        int copy;
        const char* name;
    };
    // Fields are padded to two digits, and copy 1 adds no suffix while copies from 2 up add
    // "-copy".
    const Case kCases[] = {
        {{{2025, 4, 20}, 14, 5, 9}, 1, "2025.04.20-14.05.09.gif"},
        {{{2026, 1, 1}, 0, 0, 0}, 1, "2026.01.01-00.00.00.gif"},
        {{{2025, 12, 31}, 23, 59, 59}, 2, "2025.12.31-23.59.59-2.gif"},
        {{{2025, 4, 20}, 14, 5, 9}, 11, "2025.04.20-14.05.09-11.gif"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(RecordingFileName(c.at, c.copy), c.name);
    }
}

TEST(RecordingRules, NoticeCentredInTheClientArea) {
    // 380 - 87.5 = 292.5 rounds to the even 292.
    EXPECT_EQ(RecordingNoticeRect(760, 500), (Rect{292, 230, 467, 270}));
    EXPECT_EQ(RecordingNoticeRect(761, 501), (Rect{293, 230, 468, 270}));
}

TEST(RecordedFrames, UnchangedPicturesAreDropped) {
    RecordedFrames frames;
    const TestPicture a = Step(0);
    const TestPicture b = Step(1);
    // Only a picture equal to the one just stored is dropped, so going back to a is stored again.
    const TestPicture* offered[] = {&a, &a, &b, &b, &a};
    const CaptureOutcome expected[] = {CaptureOutcome::Stored, CaptureOutcome::Unchanged,
                                       CaptureOutcome::Stored, CaptureOutcome::Unchanged,
                                       CaptureOutcome::Stored};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(frames.Offer(offered[i]->Block(), 1000), expected[i]) << i;
    }
    EXPECT_EQ(frames.Count(), 3);
    const auto gif = test::DecodeGif(frames.Finish(kLastFrameDelayMs));
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(gif->frames[2].screen, a.pixels);
}

TEST(RecordedFrames, KeepsAtMost250FramesAndShowsTheLastOneForFiveSeconds) {
    RecordedFrames frames;
    for (int n = 0; n < kMaxRecordedFrames + 10; ++n) {
        // 370 ms becomes 37 hundredths; past kMaxRecordedFrames every offer reports Full and is
        // not stored.
        const CaptureOutcome outcome = frames.Offer(Step(n).Block(), 370);
        EXPECT_EQ(outcome, n < kMaxRecordedFrames ? CaptureOutcome::Stored : CaptureOutcome::Full)
            << n;
    }
    EXPECT_EQ(frames.Count(), kMaxRecordedFrames);
    const auto gif = test::DecodeGif(frames.Finish(kLastFrameDelayMs));
    // Finish hands over the frames and leaves the recorder empty.
    EXPECT_EQ(frames.Count(), 0);
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->frames.size(), static_cast<std::size_t>(kMaxRecordedFrames));
    for (std::size_t i = 0; i + 1 < gif->frames.size(); ++i) {
        ASSERT_EQ(gif->frames[i].delay, 37) << i;
    }
    EXPECT_EQ(gif->frames.back().delay, 500);
    // The last frame is the last picture stored, not a later one.
    EXPECT_EQ(gif->frames.back().screen, Step(kMaxRecordedFrames - 1).pixels);
}

TEST(RecordedFrames, NothingRecordedWritesNothing) {
    RecordedFrames frames;
    EXPECT_TRUE(frames.Finish(kLastFrameDelayMs).empty());
    // Clear drops the stored frame and frees its memory, so the next Finish has nothing to write.
    frames.Offer(Step(0).Block(), 1000);
    frames.Clear();
    EXPECT_EQ(frames.Count(), 0);
    EXPECT_EQ(frames.MemoryUsed(), 0u);
    EXPECT_TRUE(frames.Finish(kLastFrameDelayMs).empty());
}

TEST(RecordedFrames, APictureOfAnotherSizeIsLaidOverTheLastFrame) {
    RecordedFrames frames;
    const TestPicture first = Step(0);
    ASSERT_EQ(frames.Offer(first.Block(), 1000), CaptureOutcome::Stored);
    // The 4 x 20 picture lands at the top left of the last frame and is cut to its 16 rows, the
    // width stays 16, and offering it a second time changes nothing.
    TestPicture smaller(4, 20, kCard);
    EXPECT_EQ(frames.Offer(smaller.Block(), 1000), CaptureOutcome::Stored);
    EXPECT_EQ(frames.Offer(smaller.Block(), 1000), CaptureOutcome::Unchanged);
    const auto gif = test::DecodeGif(frames.Finish(kLastFrameDelayMs));
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->frames.size(), 2u);
    TestPicture expected = first;
    expected.Fill(0, 0, 4, 16, kCard);
    EXPECT_EQ(gif->width, 16);
    EXPECT_EQ(gif->frames[1].screen, expected.pixels);
}

}  // namespace
}  // namespace falbrin::table
