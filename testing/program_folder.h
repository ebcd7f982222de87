// A program folder for driving the main window: a fresh temporary folder holding the data files
// that come with the program (the two club files and the statistics file, as the build makes
// them), removed afterwards. Files of one's own can be laid in before the window opens.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/statistics.h"

namespace falbrin::test {

class FreshProgramFolder {
  public:
    /// A new folder with a club of no members and statistics of no games.
    FreshProgramFolder() {
        using namespace records;
        const std::string club = FormatProfile(FreshProfile(kCountingDistribution));
        Write(QString::fromLatin1(kClubFileName.data(), kClubFileName.size()), club);
        Write(QString::fromLatin1(kNetworkClubFileName.data(), kNetworkClubFileName.size()), club);
        Write(QString::fromLatin1(kStatisticsFileName.data(), kStatisticsFileName.size()),
              FormatStatistics(StatisticsValues{}));
    }

    /// The folder, ending with a separator.
    QString Path() const { return QDir(dir_.path()).absolutePath() + QLatin1Char('/'); }
    /// The path of a file in the folder.
    QString File(const QString& name) const { return Path() + name; }
    /// Writes a file of the folder.
    void Write(const QString& name, const std::string& bytes) const {
        QFile file(File(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }
    /// The bytes of a file of the folder (empty when it cannot be read).
    std::string Read(const QString& name) const {
        QFile file(File(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll().toStdString();
    }

  private:
    QTemporaryDir dir_;
};

}  // namespace falbrin::test
