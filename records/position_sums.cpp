/*
 * Adds up the three position sums in one pass, reading each byte as unsigned so bytes above 0x7F
 * add 128 to 255.
 */
#include "records/position_sums.h"

namespace falbrin::records {

PositionSums SumPositions(std::string_view bytes) {
    PositionSums sums;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const long long value = static_cast<unsigned char>(bytes[i]);
        // For "ABC" (65, 66, 67): s1 is 198, s2 is 66 and s3 is 67.
        const std::size_t position = i + 1;
        sums.s1 += value;
        if (position % 2 == 0) {
            sums.s2 += value;
        }
        if (position % 3 == 0) {
            sums.s3 += value;
        }
    }
    return sums;
}

}  // namespace falbrin::records
