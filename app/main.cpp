// Program entry: the application object and its title, the common services (built-in resources,
// fonts), the main window and the message loop.
#include <QApplication>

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
    return QApplication::exec();
}
