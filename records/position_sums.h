// The three position sums that guard the profile and history files: S1 adds the byte values of
// all characters, S2 those at even positions (2, 4, 6 ...), S3 those at positions divisible by 3,
// positions counted from 1. A changed byte moves at least S1.
#pragma once

#include <string_view>

namespace falbrin::records {

struct PositionSums {
    long long s1 = 0;
    long long s2 = 0;
    long long s3 = 0;

    PositionSums& operator+=(const PositionSums& other) {
        s1 += other.s1;
        s2 += other.s2;
        s3 += other.s3;
        return *this;
    }
    friend bool operator==(const PositionSums&, const PositionSums&) = default;
};

/// The sums of the bytes of a text, its first byte at position 1.
PositionSums SumPositions(std::string_view bytes);

}  // namespace falbrin::records
