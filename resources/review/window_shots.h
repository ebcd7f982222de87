// Pictures of the secondary windows for the review sheets: a window opened in one of the four
// looks, given time to play its first frames and grabbed, and sheets of such pictures side by
// side under their captions. Not part of the program.
#pragma once

#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/settings.h"
#include "widgets/design_cursors.h"
#include "widgets/designed_form.h"

namespace falbrin::review {

/// A host with settings of its own that writes notices to the console, for windows opened only
/// to be looked at.
class ReviewHost : public widgets::DesignHost {
  public:
    explicit ReviewHost(QString folder) : folder_(std::move(folder)) {}
    Settings& settings() override { return settings_; }
    QCursor cursor(widgets::CursorRole role) override { return widgets::SystemCursor(role); }
    void showNotice(const QString& first, const QString&, const QString&) override {
        std::fprintf(stderr, "notice: %s\n", qPrintable(first));
    }
    void playSound(const QString&) override {}
    QString programFolder() override { return folder_; }
    bool openUrl(const QUrl&) override { return true; }

  private:
    Settings settings_;
    QString folder_;
};

/// Opens a window (with the look already chosen in the settings).
using WindowOpener = std::function<std::unique_ptr<widgets::TDesignedForm>()>;

/// The window opened in a look, shown for a moment and grabbed.
QImage ShotInLook(Settings& settings, const WindowOpener& open, widgets::Look look);

/// The caption of a look: "purple", "1 concise", "2 aristocratic", "3 red ribbons".
QString LookName(widgets::Look look);

/// Pictures side by side with a caption above each.
QImage Sheet(const std::vector<std::pair<QString, QImage>>& shots);

}  // namespace falbrin::review
