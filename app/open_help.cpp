// Opening the help book's contents page from the program folder.
#include "app/open_help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include <iterator>

#include "common/program_folder.h"
#include "common/qt_text.h"
#include "common/word_table.h"

namespace falbrin::app {

namespace {

// The codes of the interface languages, in the order of the language index.
constexpr const char* kLanguageCodes[] = {"en", "ru", "de", "fr", "es",
                                          "zh", "it", "cs", "ja", "ko"};

// The folder whose "Help" holds the book: the program folder, or the delivered folder when only
// that has it (an installed copy keeps its player's files apart from what it delivers).
QString BookFolder(const QString& programFolder) {
    // Only the Russian contents page at the top of Help is tested, so a folder that holds just
    // some language books does not count as holding the book.
    const auto hasBook = [](const QString& folder) {
        return QFileInfo(QDir(folder).filePath(QLatin1String(kHelpIndexPath))).isFile();
    };
    // The program folder is used unless it lacks the book and the delivered folder has it; when
    // neither has it the program folder is kept, so later paths and messages point there.
    return hasBook(programFolder) || !hasBook(DeliveredFolder()) ? programFolder
                                                                 : DeliveredFolder();
}

// For a language whose folder is "de", "network.html" becomes Help/de/network.html inside the
// chosen book folder; Russian and any index outside the code table get an empty folder and land
// directly in Help.
QString LanguagePageFile(const QString& programFolder, int language, const QString& page) {
    const QString folder = HelpLanguageFolder(language);
    return QDir(BookFolder(programFolder))
        .filePath(QStringLiteral("Help/") +
                  (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + page);
}

QString LanguageIndexFile(const QString& programFolder, int language) {
    return LanguagePageFile(programFolder, language, QStringLiteral("index.html"));
}

// The file is checked before the opener is called, so a missing page never reaches the browser.
HelpOpening OpenBookFile(const QString& file, const UrlOpener& open) {
    if (!QFileInfo(file).isFile()) {
        return HelpOpening::Missing;
    }
    return open(QUrl::fromLocalFile(file)) ? HelpOpening::Opened : HelpOpening::OpenerFailed;
}

}  // namespace

// An index outside the code table gets the same empty folder as Russian, so such a language reads
// the Russian book.
QString HelpLanguageFolder(int language) {
    if (language < 0 || language >= static_cast<int>(std::size(kLanguageCodes)) ||
        language == kRussian) {
        return {};
    }
    return QLatin1String(kLanguageCodes[language]);
}

// For Russian, or an index with no code, this tests the top-level contents page.
bool HasHelpInLanguage(const QString& programFolder, int language) {
    return QFileInfo(LanguageIndexFile(programFolder, language)).isFile();
}

QString HelpIndexFile(const QString& programFolder, int language) {
    return HelpPageFile(programFolder, language, QStringLiteral("index.html"));
}

// The Russian path is returned even when it is missing too; OpenBookFile then reports Missing for
// it.
QString HelpPageFile(const QString& programFolder, int language, const QString& page) {
    const QString own = LanguagePageFile(programFolder, language, page);
    return QFileInfo(own).isFile() ? own : LanguagePageFile(programFolder, kRussian, page);
}

HelpOpening OpenHelp(const QString& programFolder, int language, const UrlOpener& open) {
    return OpenBookFile(HelpIndexFile(programFolder, language), open);
}

HelpOpening OpenHelpPage(const QString& programFolder, int language, const QString& page,
                         const UrlOpener& open) {
    return OpenBookFile(HelpPageFile(programFolder, language, page), open);
}

QString HelpOpeningMessage(HelpOpening outcome, const QString& programFolder, int language,
                           const QString& page) {
    // The path is resolved as the opening resolved it, so the message names the file that was
    // tried.
    const QString path = QDir::toNativeSeparators(HelpPageFile(programFolder, language, page));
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
