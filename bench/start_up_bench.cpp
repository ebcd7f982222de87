// The main window's start-up against a bare Qt window, measured in the same run: each program is
// started several times, alternately, and the median of its milliseconds from process start to
// the window's first expose is printed, with their ratio.
// Usage: bench_start_up [RUNS]   (QT_QPA_PLATFORM=xcb under Xvfb for a real window system)
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/// The figure a start printed ("mapped 12.3"), or a negative number.
double RunOnce(const QString& program) {
    QProcess process;
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return -1;
    }
    const QByteArray out = process.readAllStandardOutput().trimmed();
    const QList<QByteArray> words = out.split(' ');
    return words.size() == 2 && words[0] == "mapped" ? words[1].toDouble() : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    std::vector<double> bare, program;
    for (int run = 0; run < runs; ++run) {
        for (auto [name, figures] :
             {std::pair{"bench_bare_window", &bare}, std::pair{"bench_program_window", &program}}) {
            const double ms = RunOnce(folder + QLatin1String(name));
            if (ms < 0) {
                std::fprintf(stderr, "%s did not map its window\n", name);
                return 1;
            }
            figures->push_back(ms);
        }
    }
    const double bareMs = Median(bare), programMs = Median(program);
    std::printf("window mapped after the process started (median of %d runs):\n", runs);
    std::printf("  bare Qt window  %7.1f ms\n", bareMs);
    std::printf("  main window     %7.1f ms\n", programMs);
    std::printf("  ratio           %7.2f\n", programMs / bareMs);
    return 0;
}
