// Screenshots of the options window for review: every page in each of the four looks, in the
// languages given, grabbed from the screen into OUTPUT_FOLDER/<look>-<language>-<page>.png. The
// libraries are looked for beside PROGRAM_FOLDER as the program does. A look the graphics library
// cannot serve falls back as in the program, and the file is named by the look shown. Also
// prints every page whose tab titles or texts do not fit.
// Usage: falbrin-options-sheet PROGRAM_FOLDER OUTPUT_FOLDER [LANGUAGE...]
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <cstdio>
#include <set>

#include "common/start_up.h"
#include "common/word_table.h"
#include "testing/options_host_recorder.h"
#include "windows/options/options_window.h"

namespace {

using falbrin::records::OptionsHostRecorder;
using falbrin::records::TFormOptions;
using falbrin::widgets::Look;

struct LookChoice {
    bool purple;
    int design;
};
constexpr LookChoice kLooks[] = {{false, 1}, {false, 2}, {false, 3}, {true, 2}};

const char* LookName(Look look) {
    switch (look) {
        case Look::Concise:
            return "concise";
        case Look::Aristocratic:
            return "aristocratic";
        case Look::RedRibbons:
            return "ribbons";
        case Look::Purple:
            return "purple";
    }
    return "";
}

/// Prints the controls of a page whose text is wider, or which are lower, than they show.
void ReportClipped(const QWidget* page, const QString& where) {
    for (const QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) {
            continue;
        }
        const bool bar = qobject_cast<const falbrin::widgets::TZibCardsButton*>(b) != nullptr;
        const int needed =
            bar ? QFontMetrics(b->font()).horizontalAdvance(b->text()) + 16 : b->sizeHint().width();
        const int low = bar ? 30 : b->sizeHint().height();
        if (needed > b->width() + 1 || b->height() + 1 < low) {
            std::printf("%s: \"%s\" needs %d x %d, has %d x %d\n", qPrintable(where),
                        qPrintable(b->text()), needed, low, b->width(), b->height());
        }
    }
    for (const QGroupBox* g : page->findChildren<QGroupBox*>()) {
        if (g->isVisible() && g->minimumSizeHint().width() > g->width() + 1) {
            std::printf("%s: group \"%s\" needs %d, has %d\n", qPrintable(where),
                        qPrintable(g->title()), g->minimumSizeHint().width(), g->width());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER [LANGUAGE...]\n", argv[0]);
        return 2;
    }
    falbrin::StartCommonServices();
    const QString program = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);
    std::vector<int> languages;
    for (int i = 3; i < argc; ++i) {
        languages.push_back(std::atoi(argv[i]));
    }
    if (languages.empty()) {
        languages = {falbrin::kEnglish};
    }
    std::set<std::string> done;
    for (const LookChoice& choice : kLooks) {
        for (const int language : languages) {
            OptionsHostRecorder host(program);
            host.settings().auxDesignPurple = choice.purple;
            host.settings().auxDesign = choice.design;
            host.settings().language = language;
            falbrin::SetLanguageIndex(language);
            TFormOptions form(host);
            form.ApplyLanguage();
            form.show();
            form.move(20, 20);
            const std::string key = std::string(LookName(form.CurrentLook())) + "-" +
                                    std::string(falbrin::LanguageSuffix(language)) +
                                    std::to_string(language);
            if (!done.insert(key).second) {
                continue;
            }
            for (int page = 0; page < form.PageControl1->Count(); ++page) {
                form.PageControl1->SetCurrentIndex(page);
                for (int i = 0; i < 5; ++i) {
                    QApplication::processEvents();
                }
                const QString name = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(output, QLatin1String(LookName(form.CurrentLook())))
                                         .arg(language)
                                         .arg(page + 1);
                form.grab().save(name);
                ReportClipped(form.PageControl1->Page(page), name);
                if (form.PageControl1->TitlesClipped()) {
                    std::printf("%s: tab titles clipped\n", qPrintable(name));
                }
            }
        }
    }
    return 0;
}
