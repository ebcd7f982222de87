// Opening the help book's contents page from the program folder.
#include "app/open_help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "common/program_folder.h"
#include "common/qt_text.h"

namespace falbrin::app {

QString HelpIndexFile(const QString& programFolder) {
    // An installed copy keeps its player's files apart from the help book it delivers.
    const QString own = QDir(programFolder).filePath(QLatin1String(kHelpIndexPath));
    const QString delivered = QDir(DeliveredFolder()).filePath(QLatin1String(kHelpIndexPath));
    return QFileInfo(own).isFile() || !QFileInfo(delivered).isFile() ? own : delivered;
}

HelpOpening OpenHelp(const QString& programFolder, const UrlOpener& open) {
    const QString index = HelpIndexFile(programFolder);
    if (!QFileInfo(index).isFile()) {
        return HelpOpening::Missing;
    }
    return open(QUrl::fromLocalFile(index)) ? HelpOpening::Opened : HelpOpening::OpenerFailed;
}

QString HelpOpeningMessage(HelpOpening outcome, const QString& programFolder) {
    const QString path = QDir::toNativeSeparators(HelpIndexFile(programFolder));
    switch (outcome) {
        case HelpOpening::Opened:
            return {};
        case HelpOpening::Missing:
            return qText("The help file was not found:") + QLatin1Char('\n') + path;
        case HelpOpening::OpenerFailed:
            return qText("The help could not be opened in the browser:") + QLatin1Char('\n') + path;
    }
    return {};
}

bool OpenInDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace falbrin::app
