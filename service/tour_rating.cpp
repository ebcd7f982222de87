/*
 * Computes both players' new Elo ratings after one game, taking seat 1's result by its sign.
 */
#include "service/tour_rating.h"

#include <cmath>

namespace falbrin::service {

std::pair<long long, long long> NewTourRatings(long long ratingOne, long long ratingTwo,
                                               long long resultOne) {
    const double expectedOne =
        1.0 / (1.0 + std::pow(10.0, static_cast<double>(ratingTwo - ratingOne) / 400.0));
    const double scoreOne = resultOne > 0 ? 1.0 : resultOne == 0 ? 0.5 : 0.0;
    // With equal ratings and a seat 1 win, the expected score is 0.5 and the change is llround(32
    // × 0.5) = 16, giving 1516 and 1484.
    const auto change = std::llround(kTourRatingK * (scoreOne - expectedOne));
    return {ratingOne + change, ratingTwo - change};
}

}  // namespace falbrin::service
