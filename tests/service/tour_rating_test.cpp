#include "service/tour_rating.h"

#include <gtest/gtest.h>

namespace falbrin::service {
namespace {

TEST(TourRating, EloWithTheResultSign) {
    EXPECT_EQ(NewTourRatings(1500, 1500, 120), std::make_pair(1516LL, 1484LL));
    EXPECT_EQ(NewTourRatings(1500, 1500, 0), std::make_pair(1500LL, 1500LL));
    EXPECT_EQ(NewTourRatings(1500, 1500, -5), std::make_pair(1484LL, 1516LL));
    // The stronger player gains little by winning and loses much by losing.
    EXPECT_EQ(NewTourRatings(1900, 1500, 10), std::make_pair(1903LL, 1497LL));
    EXPECT_EQ(NewTourRatings(1900, 1500, -10), std::make_pair(1871LL, 1529LL));
}

}  // namespace
}  // namespace falbrin::service
