// What a secondary window needs from the program around it: the settings record (the windows
// read their look, fonts and cursors from it, and write to it where they must: the fallback of a
// missing graphics library, the speed window's slider), the cursors of the cursor table, the
// notice window and the named sounds. The main window provides it; tests provide their own.
#pragma once

#include <QCursor>
#include <QString>
#include <QUrl>

#include "common/settings.h"

namespace falbrin::widgets {

/// The rows of the cursor table: arrow, pointing hand, wait, text entry.
enum class CursorRole : int { Arrow, Hand, Wait, Edit };

class DesignHost {
  public:
    virtual ~DesignHost() = default;
    /// The program's settings record.
    virtual Settings& settings() = 0;
    /// The cursor of a role in the column that `ownCursor` chooses.
    virtual QCursor cursor(CursorRole role) = 0;
    /// Shows the notice window: up to three lines, each only when not empty, the third a link.
    virtual void showNotice(const QString& first, const QString& second = {},
                            const QString& link = {}) = 0;
    /// Plays a named sound of the program's own when sounds are on (returns at once).
    virtual void playSound(const QString& name) = 0;
    /// The folder the resource libraries are looked for in (then its parent).
    virtual QString programFolder() = 0;
    /// Opens a web page in the browser or an address in the mail program; false on failure.
    virtual bool openUrl(const QUrl& url) = 0;
};

}  // namespace falbrin::widgets
