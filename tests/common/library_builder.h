// Builds resource libraries for the tests: files packed with Qt's resource compiler, laid out
// as the build lays out its own libraries (/<type>/<name>).
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <utility>

namespace falbrin {

/// Packs files ("<type>/<name>", bytes) into a resource library at output.
inline void PackLibrary(const QString& output,
                        const QList<std::pair<QString, QByteArray>>& resources) {
    QTemporaryDir staging;
    ASSERT_TRUE(staging.isValid());
    QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n");
    int n = 0;
    for (const auto& [path, bytes] : resources) {
        const QString type = path.section(QLatin1Char('/'), 0, 0);
        const QString name = path.section(QLatin1Char('/'), 1);
        const QString file = staging.filePath(QString::number(++n));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        qrc +=
            QStringLiteral("<qresource prefix=\"/%1\"><file alias=\"%2\">%3</file></qresource>\n")
                .arg(type, name, file);
    }
    qrc += QStringLiteral("</RCC>\n");
    QFile qrc_file(staging.filePath(QStringLiteral("library.qrc")));
    ASSERT_TRUE(qrc_file.open(QIODevice::WriteOnly));
    qrc_file.write(qrc.toUtf8());
    qrc_file.close();
    QProcess rcc;
    rcc.start(QStringLiteral(FALBRIN_RCC),
              {QStringLiteral("--binary"), QStringLiteral("-o"), output, qrc_file.fileName()});
    ASSERT_TRUE(rcc.waitForFinished());
    ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
}

}  // namespace falbrin
