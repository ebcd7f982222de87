// Opening the help book. The program's help is a set of HTML pages in the Help folder of the
// program folder: the Russian book in the folder itself, the book of every other interface
// language in a folder named by the language's code ("Help/en", "Help/de" ...). The book of the
// interface language opens in the user's default browser, or the Russian one where that language
// has none. The opener is passed in so that tests can see which address would open without
// starting a browser.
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

/// The folder of a language's book inside "Help": its code ("en", "de" ...), empty for Russian.
QString HelpLanguageFolder(int language);

/// True when the help has a book of its own in the language.
bool HasHelpInLanguage(const QString& programFolder, int language);

/// The path of the help's contents page in the program folder (or in the delivered folder when
/// only that has the help, as in an installed copy): the language's book when there is one, else
/// the Russian book.
QString HelpIndexFile(const QString& programFolder, int language);

/// Opens the help's contents page with the opener; Missing, without calling it, when the page is
/// absent.
HelpOpening OpenHelp(const QString& programFolder, int language, const UrlOpener& open);

/// A page of the help book (its file name, "network.html"): the language's own, else the
/// Russian book's.
QString HelpPageFile(const QString& programFolder, int language, const QString& page);

/// Opens a page of the help book with the opener; Missing, without calling it, when absent.
HelpOpening OpenHelpPage(const QString& programFolder, int language, const QString& page,
                         const UrlOpener& open);

/// What to tell the user when the help did not open (interface language); empty when it opened.
QString HelpOpeningMessage(HelpOpening outcome, const QString& programFolder, int language,
                           const QString& page = QStringLiteral("index.html"));

/// The desktop's opener (QDesktopServices::openUrl).
bool OpenInDesktop(const QUrl& url);

}  // namespace falbrin::app
