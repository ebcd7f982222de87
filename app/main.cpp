// Program entry: the application object and its title, the common services (built-in resources,
// fonts), the main window and the message loop.
#include <QApplication>
#include <QTimer>

#include "app/form1.h"
#include "app/hint_look.h"
#include "app/memory_tuning.h"
#include "common/start_up.h"

int main(int argc, char** argv) {
    falbrin::app::ReturnLargeBuffersToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Falbrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Falbrin"));
    falbrin::StartCommonServices();
    falbrin::app::ApplyHintLook(app);
    falbrin::TForm1 form;
    form.show();
    // Not for players: the install test starts the installed program, lets its start-up run
    // (settings, club and statistics files), goes past the intro to the menu (which opens the
    // resource libraries) and closes the window the usual way, saving the settings.
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start"))) {
        QTimer::singleShot(0, &form, [&form] {
            if (form.isVisible()) {
                form.Image1Click();
                form.close();
            }
        });
    }
    return QApplication::exec();
}
