// Program entry: the application object, its title, the main window and the message loop.
#include <QApplication>

#include "app/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Falbrin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Falbrin"));
    falbrin::TForm1 form;
    form.show();
    return QApplication::exec();
}
