#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace falbrin {

QString ProgramFolder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    return folder;
}

}  // namespace falbrin
