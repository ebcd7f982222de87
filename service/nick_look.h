// How a nick looks to a reader of a board or a seat list: blanks and underscores are the same
// mark (the boards show blanks as "_"), case does not count, and letters that are drawn alike
// (Latin "A" and Cyrillic "А" in Windows-1251, "0" and "O", "1", "l" and "I") are one letter.
// Two accounts may not have nicks that look the same.
#pragma once

#include <string>
#include <string_view>

namespace falbrin::service {

/// The nick's look: one byte per kept character, runs of blanks and underscores made one "_",
/// none at the ends.
std::string NickLook(std::string_view nick);

}  // namespace falbrin::service
