// The program's start as main() makes it, with a fresh program folder and the settings a new
// user has (music on): prints the milliseconds from the start of the process to the main
// window's first expose.
#include <QApplication>
#include <cstdio>

#include "app/form1.h"
#include "app/hint_look.h"
#include "app/memory_tuning.h"
#include "bench/mapped_window.h"
#include "common/start_up.h"
#include "testing/program_folder.h"

int main(int argc, char** argv) {
    falbrin::app::ReturnLargeBuffersToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Falbrin"));
    falbrin::StartCommonServices();
    falbrin::app::ApplyHintLook(app);
    const falbrin::test::FreshProgramFolder folder;
    falbrin::TForm1 form([] { return falbrin::Settings{}; }, folder.Path());
    const double mapped = falbrin::bench::ShowAndWaitMapped(form);
    std::printf("mapped %.1f\n", mapped);
    return mapped < 0 ? 1 : 0;
}
