#include "common/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "common/word_table.h"

namespace falbrin {

namespace {

// Which delivered file stands in for which Windows family, found by the start of the file name.
struct Substitute {
    QLatin1String filePrefix;
    QLatin1String windowsFamily;
};
constexpr Substitute kSubstitutes[] = {
    {QLatin1String("ComicNeue-"), QLatin1String("Comic Sans MS")},
    {QLatin1String("TerminusTTF-"), QLatin1String("FixedSys")},
    {QLatin1String("LiberationMono-"), QLatin1String("Courier New")},
    {QLatin1String("LiberationSans-"), QLatin1String("Arial")},
};
constexpr QLatin1String kCjkFilePrefix("wqy-microhei");
// The casual face with Cyrillic letters, and the family it serves in a Cyrillic interface.
constexpr QLatin1String kCyrillicCasualFilePrefix("Andika-");
constexpr QLatin1String kCasualFamily("Comic Sans MS");

QString& CjkFamily() {
    static QString family;
    return family;
}

QString& CyrillicCasualFamily() {
    static QString family;
    return family;
}

}  // namespace

int RegisterBundledFonts(const QString& folder) {
    // 1. Register every font file; note the family of each file that stands in for another.
    QStringList standIns[std::size(kSubstitutes)];
    int registered = 0;
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")},
                      QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            continue;
        }
        ++registered;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            continue;
        }
        if (file.startsWith(kCjkFilePrefix)) {
            CjkFamily() = families.first();
        }
        if (file.startsWith(kCyrillicCasualFilePrefix)) {
            CyrillicCasualFamily() = families.first();
        }
        for (std::size_t s = 0; s < std::size(kSubstitutes); ++s) {
            if (file.startsWith(kSubstitutes[s].filePrefix) &&
                !standIns[s].contains(families.first())) {
                standIns[s] += families.first();
            }
        }
    }
    // 2. The stand-ins, followed by the CJK font, serve the Windows names. The casual name is
    //    served first by the casual face with Cyrillic letters: names and cities typed in
    //    Cyrillic are drawn in the same face as the texts around them, in every language.
    const QString& cjk = CjkFamily();
    for (std::size_t s = 0; s < std::size(kSubstitutes); ++s) {
        if (standIns[s].isEmpty()) {
            continue;
        }
        QStringList substitutes = standIns[s];
        if (kSubstitutes[s].windowsFamily == kCasualFamily && !CyrillicCasualFamily().isEmpty()) {
            substitutes.prepend(CyrillicCasualFamily());
        }
        if (!cjk.isEmpty()) {
            substitutes += cjk;
        }
        QFont::insertSubstitutions(kSubstitutes[s].windowsFamily, substitutes);
    }
    // 3. Every other text falls back to the CJK font for those scripts.
    if (!cjk.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font = QGuiApplication::font();
        QStringList families = font.families();
        if (families.isEmpty()) {
            families += font.family();
        }
        if (!families.contains(cjk)) {
            families += cjk;
            font.setFamilies(families);
            QGuiApplication::setFont(font);
        }
    }
    return registered;
}

QString CjkFallbackFamily() {
    return CjkFamily();
}

QString FamilyForInterface(const QString& family) {
    // Only where the casual family is a stand-in: a system with the real face keeps it.
    static const bool real_casual_face = QFontDatabase::hasFamily(kCasualFamily);
    if (!CyrillicCasualFamily().isEmpty() && !real_casual_face &&
        family.compare(kCasualFamily, Qt::CaseInsensitive) == 0) {
        return CyrillicCasualFamily();
    }
    return family;
}

}  // namespace falbrin
