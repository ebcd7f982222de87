/*
 * Implements the host by forwarding each request. Cursors follow the ownCursor setting, notices
 * open over the stored parent, and sounds are played according to soundOn. The program folder and
 * desktop URL opening are passed through.
 */
#include "windows/shared/window_host.h"

#include <QDesktopServices>

#include "common/program_folder.h"
#include "common/sound.h"
#include "widgets/design_cursors.h"
#include "windows/shared/notice_window.h"

namespace falbrin::records {

WindowHost::WindowHost(Settings& settings, QWidget* parent)
    : settings_(settings), parent_(parent) {}

QCursor WindowHost::cursor(widgets::CursorRole role) {
    return settings_.ownCursor ? widgets::OwnStillCursor(role) : widgets::SystemCursor(role);
}

void WindowHost::showNotice(const QString& first, const QString& second, const QString& link) {
    // parent_ is a QPointer, so a parent that has been destroyed is passed on as null.
    ShowNotice(*this, first, second, link, parent_);
}

void WindowHost::playSound(const QString& name) {
    PlayNamedSound(name, false, settings_.soundOn);
}

QString WindowHost::programFolder() {
    return ProgramFolder();
}

bool WindowHost::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace falbrin::records
