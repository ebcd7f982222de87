/*
 * Turns a name of the table's naming rules into a Qt string, reading each byte as Latin-1.
 */
#include "resources/generators/artlib/card_names.h"

namespace falbrin::art {

QString ResourceName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace falbrin::art
