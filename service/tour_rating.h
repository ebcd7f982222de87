// The tournament's rating rule: Elo with K = 32 from the start rating 1500. A game counts as won
// by the seat whose final score difference is positive, drawn at 0. The tournament score adds the
// score differences; the games count up by one each.
#pragma once

#include <utility>

namespace falbrin::service {

inline constexpr double kTourRatingK = 32.0;

/// The two new ratings after a game with these results (seat 1 first).
std::pair<long long, long long> NewTourRatings(long long ratingOne, long long ratingTwo,
                                               long long resultOne);

}  // namespace falbrin::service
