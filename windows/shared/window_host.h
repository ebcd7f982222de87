// The host of the secondary windows that the main window hands them: the settings record it
// owns, the cursors of the cursor table (the program's own cursors, still, or the system's, as
// the settings choose), the notice window, the named sounds when sounds are on, the program
// folder and the browser and mail program of the desktop.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/settings.h"
#include "widgets/design_host.h"

namespace falbrin::records {

class WindowHost : public widgets::DesignHost {
  public:
    /// Windows opened through this host read and change settings; notices are centred on parent.
    explicit WindowHost(Settings& settings, QWidget* parent = nullptr);

    Settings& settings() override { return settings_; }
    QCursor cursor(widgets::CursorRole role) override;
    void showNotice(const QString& first, const QString& second = {},
                    const QString& link = {}) override;
    void playSound(const QString& name) override;
    QString programFolder() override;
    bool openUrl(const QUrl& url) override;

  private:
    Settings& settings_;
    QPointer<QWidget> parent_;
};

}  // namespace falbrin::records
