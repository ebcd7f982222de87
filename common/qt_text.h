// Word-table texts for Qt code: the row of an English key in the interface language, as a
// QString.
#pragma once

#include <QString>
#include <string_view>

#include "common/word_table.h"

namespace falbrin {

/// The text of a word-table row in the interface language.
inline QString qText(std::string_view english, int variant = 0) {
    return QString::fromStdString(Text(english, variant));
}

}  // namespace falbrin
