// The popup menu's "Help": the contents page of the help book in the program folder opens in the
// browser (seen through a recording opener); without the book the user gets a message naming the
// missing file; a browser that refuses is reported too. The English apology still comes first.
#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "app/form1.h"
#include "app/open_help.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin {
namespace {

// A window past its intro on a fresh program folder, with its notices and opened addresses kept.
struct HelpWindow {
    explicit HelpWindow(int language, bool withBook, bool browserWorks = true)
        : form([language] { return SettingsIn(language); }, Prepare(withBook)), driver(form, 1) {
        form.SetNotice([this](const QString& text) { notices << text; });
        form.SetConfirmation([](const QString&) { return true; });
        form.SetUrlOpener([this, browserWorks](const QUrl& url) {
            opened << url;
            return browserWorks;
        });
        form.show();
        driver.EndIntro();
    }

    static Settings SettingsIn(int language) {
        Settings settings = test::QuietSettings();
        settings.language = language;
        return settings;
    }
    QString Prepare(bool withBook) {
        if (withBook) {
            QDir(folder.Path()).mkpath(QStringLiteral("Help"));
            folder.Write(QLatin1String(app::kHelpIndexPath), "<html></html>");
        }
        return folder.Path();
    }
    void ChooseHelp() {
        for (QAction* a : form.PopupMenu1().actions()) {
            if (a->text() == qText("Help")) {
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no Help item";
    }
    QUrl IndexUrl() const {
        return QUrl::fromLocalFile(folder.File(QLatin1String(app::kHelpIndexPath)));
    }

    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
    QStringList notices;
    QList<QUrl> opened;
};

TEST(HelpCommand, OpensTheContentsPageOfTheProgramFolder) {
    HelpWindow w(kRussian, true);
    w.ChooseHelp();
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0], w.IndexUrl());
    EXPECT_TRUE(w.opened[0].isLocalFile());
    EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join(QLatin1Char('|')).toStdString();
}

// A language with a book of its own opens it without a word; a language without one is told
// that the Russian book opens, which then does.
TEST(HelpCommand, TheBookOfTheInterfaceLanguageOpensOrTheRussianOneWithAnApology) {
    for (const int language : {kEnglish, kGerman}) {
        HelpWindow w(language, true);
        w.ChooseHelp();
        ASSERT_EQ(w.notices.size(), 1);
        EXPECT_EQ(w.notices[0],
                  qText("Excuse!\n\rNo help in this language yet; the Russian one opens."));
        ASSERT_EQ(w.opened.size(), 1);
        EXPECT_EQ(w.opened[0], w.IndexUrl());

        const QString own = QStringLiteral("Help/") + app::HelpLanguageFolder(language);
        QDir(w.folder.Path()).mkpath(own);
        w.folder.Write(own + QStringLiteral("/index.html"), "<html></html>");
        w.notices.clear();
        w.opened.clear();
        w.ChooseHelp();
        EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(w.opened.size(), 1);
        EXPECT_EQ(w.opened[0], QUrl::fromLocalFile(w.folder.File(own + "/index.html")));
    }
}

TEST(HelpCommand, AMissingBookIsReportedAndNothingOpens) {
    HelpWindow w(kRussian, false);
    w.ChooseHelp();
    EXPECT_TRUE(w.opened.isEmpty());
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_TRUE(w.notices[0].startsWith(qText("The help file was not found:")));
    EXPECT_TRUE(w.notices[0].endsWith(
        QDir::toNativeSeparators(w.folder.File(QLatin1String(app::kHelpIndexPath)))));
}

TEST(HelpCommand, ABrowserThatRefusesIsReported) {
    HelpWindow w(kRussian, true, false);
    w.ChooseHelp();
    EXPECT_EQ(w.opened.size(), 1);
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_TRUE(w.notices[0].startsWith(qText("The help could not be opened in the browser:")));
}

// A folder named like the contents page is no page.
TEST(OpenHelp, AFolderInPlaceOfThePageCountsAsMissing) {
    test::FreshProgramFolder folder;
    QDir(folder.Path()).mkpath(QLatin1String(app::kHelpIndexPath));
    int calls = 0;
    const auto outcome = app::OpenHelp(folder.Path(), kRussian, [&calls](const QUrl&) {
        ++calls;
        return true;
    });
    EXPECT_EQ(outcome, app::HelpOpening::Missing);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace falbrin
