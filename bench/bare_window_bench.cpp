// A bare Qt window of the main window's size: the yardstick of the program's start-up. Prints
// the milliseconds from the start of the process to the window's first expose.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "bench/mapped_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    const double mapped = falbrin::bench::ShowAndWaitMapped(window);
    std::printf("mapped %.1f\n", mapped);
    return mapped < 0 ? 1 : 0;
}
