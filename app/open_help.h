// Opening the help book. The program's help is a set of HTML pages in the Help folder of the
// program folder; its contents page opens in the user's default browser. The opener is passed in
// so that tests can see which address would open without starting a browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace falbrin::app {

/// Opens an address in the program the desktop uses for it; true when that succeeded.
using UrlOpener = std::function<bool(const QUrl&)>;

/// The help's contents page, relative to the program folder.
inline constexpr char kHelpIndexPath[] = "Help/index.html";

/// How an attempt to open the help ended.
enum class HelpOpening { Opened, Missing, OpenerFailed };

/// The path of the help's contents page in the program folder, or in the delivered folder when
/// only that has it (an installed copy).
QString HelpIndexFile(const QString& programFolder);

/// Opens the help's contents page with the opener; Missing, without calling it, when the page is
/// absent.
HelpOpening OpenHelp(const QString& programFolder, const UrlOpener& open);

/// What to tell the user when the help did not open (interface language); empty when it opened.
QString HelpOpeningMessage(HelpOpening outcome, const QString& programFolder);

/// The desktop's opener (QDesktopServices::openUrl).
bool OpenInDesktop(const QUrl& url);

}  // namespace falbrin::app
