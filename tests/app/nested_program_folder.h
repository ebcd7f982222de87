// A program folder inside a temporary folder of its own, for windows whose files live in the
// folder above the program's (the news and chat notice files): the club and statistics files of
// a fresh program, and the calendar library so that the calendar timer runs.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/statistics.h"

namespace falbrin::test {

class NestedProgramFolder {
  public:
    /// calendarLibrary: the calendar library to copy in (none when empty).
    explicit NestedProgramFolder(const QString& calendarLibrary) {
        QDir(root_.path()).mkpath(QStringLiteral("Falbrin"));
        const std::string club =
            records::FormatProfile(records::FreshProfile(records::kCountingDistribution));
        Write(records::kClubFileName, club);
        Write(records::kNetworkClubFileName, club);
        Write(records::kStatisticsFileName, records::FormatStatistics(records::StatisticsValues{}));
        if (!calendarLibrary.isEmpty()) {
            QFile::copy(calendarLibrary, Program() + QStringLiteral("ZibCalendar01.dll"));
        }
    }
    /// The program folder, ending with a separator.
    QString Program() const { return root_.path() + QStringLiteral("/Falbrin/"); }
    /// A file of the folder above it.
    QString Shared(const QString& name) const { return root_.path() + QLatin1Char('/') + name; }

  private:
    void Write(std::string_view name, const std::string& bytes) const {
        QFile file(Program() +
                   QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }

    QTemporaryDir root_;
};

}  // namespace falbrin::test
