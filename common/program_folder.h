// The program folder: the folder of the running executable, where the data files delivered with
// the program and the user's own data files live. Its parent holds the resource libraries and
// the files shared with the maker's other programs.
#pragma once

#include <QString>

namespace falbrin {

/// The folder of the running executable, ending with the platform's separator.
QString ProgramFolder();

}  // namespace falbrin
