// A host for the window tests: settings of its own, the graphics library's folder (or an empty
// one), and a record of the notices, sounds and addresses the windows asked for. The own cursor
// column gives cursors of shapes the system column does not use, so that a test can tell them
// apart.
#pragma once

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "widgets/design_host.h"

namespace falbrin::widgets {

class TestHost : public DesignHost {
  public:
    explicit TestHost(QString folder) : folder_(std::move(folder)) {}

    Settings& settings() override { return settings_; }
    QCursor cursor(CursorRole role) override {
        static const Qt::CursorShape own[] = {Qt::CrossCursor, Qt::OpenHandCursor, Qt::BusyCursor,
                                              Qt::SizeAllCursor};
        static const Qt::CursorShape system[] = {Qt::ArrowCursor, Qt::PointingHandCursor,
                                                 Qt::WaitCursor, Qt::IBeamCursor};
        return QCursor((settings_.ownCursor ? own : system)[static_cast<int>(role)]);
    }
    void showNotice(const QString& first, const QString& second, const QString& link) override {
        notices.push_back({first, second, link});
    }
    void playSound(const QString& name) override { sounds.push_back(name); }
    QString programFolder() override { return folder_; }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return openSucceeds;
    }

    std::vector<QStringList> notices;
    std::vector<QString> sounds;
    std::vector<QUrl> opened;
    bool openSucceeds = true;

  private:
    Settings settings_;
    QString folder_;
};

/// The folder the build puts the graphics library in, and a folder (with a parent) without it.
inline QString LibraryFolder() {
    return QStringLiteral(FALBRIN_LIBRARY_DIR "/");
}
inline QString EmptyFolder(const QTemporaryDir& temp) {
    QDir(temp.path()).mkpath(QStringLiteral("program"));
    return temp.path() + QStringLiteral("/program/");
}

/// The application every window test runs under (offscreen).
inline void StartTestApplication(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    // Left alive to the end: Qt's own globals must not outlive a destroyed application.
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);
    }
}

}  // namespace falbrin::widgets
