// The passport window, offscreen: the lamps, the refused characters, the continent and country
// lists with their flags, the sex, and the window that does not close on an invalid text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include "common/resource_library.h"
#include "common/word_table.h"
#include "tests/widgets/design_test_host.h"
#include "windows/online/passport_window.h"
#include "windows/shared/country_flags.h"

namespace falbrin::records {
namespace {

using widgets::TestHost;

class PassportWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { widgets::StartTestApplication("test_records_windows_ui"); }
    void SetUp() override {
        SetLanguageIndex(kEnglish);
        RegisterBuiltinResources();
        host_.settings().topTenNick = "Anna";
        host_.settings().topTenCity = "Moscow";
        host_.settings().topTenCountry = "6-054";
        host_.settings().topTenSex = "W";
    }
    static void Type(QWidget* widget, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }

    TestHost host_{widgets::LibraryFolder()};
};

TEST_F(PassportWindow, OpensWithThePassportOfTheSettings) {
    TFormServerInfo form(host_);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Passport"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Anna"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("Moscow"));
    EXPECT_EQ(form.ComboBox1->count(), 6);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 5);
    EXPECT_EQ(form.ComboBox2->count(), 55);
    EXPECT_EQ(form.ComboBox2->currentIndex(), 54);
    EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(form.ComboBox3->currentText(), QStringLiteral("W"));
    EXPECT_TRUE(form.Button1->isEnabled());
    // Every entry carries its flag, cut from the continent's strip.
    for (int i = 0; i < form.ComboBox2->count(); ++i) {
        EXPECT_FALSE(form.ComboBox2->itemIcon(i).isNull()) << i;
    }
    const QPixmap flag = CountryFlag("1-001");
    EXPECT_EQ(flag.size(), QSize(14, 12));
    EXPECT_EQ(CountryFlag("9-999").toImage(), CountryFlag("1-000").toImage());
}

// The continents and countries in the interface language: the list's Russian names in Russian,
// the word table's in the other languages.
TEST_F(PassportWindow, ContinentsAndCountriesInTheInterfaceLanguage) {
    struct Case {
        int language;
        QString continent;
        QString country;
    };
    const Case cases[] = {{kEnglish, "Europe", "Russia"},
                          {kGerman, "Europa", "Russland"},
                          {kRussian, "Европа", "Россия"},
                          {kFrench, "Europe", "Russie"}};
    for (const Case& c : cases) {
        SetLanguageIndex(c.language);
        QComboBox continents;
        ListContinents(continents);
        QComboBox countries;
        ListCountries(countries, 1);
        EXPECT_EQ(continents.itemText(0), c.continent) << c.language;
        EXPECT_EQ(countries.itemText(1), c.country) << c.language;
        EXPECT_EQ(countries.count(), 49) << c.language;
    }
}

TEST_F(PassportWindow, ValidChangesGoIntoThePassportAtOnce) {
    TFormServerInfo form(host_);
    form.Edit1->setText(QStringLiteral("Б"));  // one character: invalid, the passport keeps Anna
    EXPECT_EQ(host_.settings().topTenNick, "Anna");
    EXPECT_FALSE(form.Button1->isEnabled());
    form.Edit1->setText(QStringLiteral("Борис"));
    EXPECT_EQ(host_.settings().topTenNick, "Борис");
    EXPECT_TRUE(form.Button1->isEnabled());
    form.Edit2->setText(QStringLiteral("Tver"));
    EXPECT_EQ(host_.settings().topTenCity, "Tver");
    form.ComboBox3->setCurrentIndex(0);
    EXPECT_EQ(host_.settings().topTenSex, "M");
    // Another continent lists its countries from "Unknown".
    form.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(form.ComboBox2->count(), 52);
    EXPECT_EQ(form.ComboBox2->currentIndex(), 0);
    EXPECT_EQ(host_.settings().topTenCountry, "2-000");
    form.ComboBox2->setCurrentIndex(20);
    EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("Japan"));
    EXPECT_EQ(host_.settings().topTenCountry, "2-020");
}

TEST_F(PassportWindow, RefusesCharactersAPassportMayNotHold) {
    TFormServerInfo form(host_);
    form.Edit1->setFocus();
    form.Edit1->setCursorPosition(4);
    Type(form.Edit1, Qt::Key_Space, QStringLiteral(" "));
    Type(form.Edit1, Qt::Key_Ampersand, QStringLiteral("&"));
    Type(form.Edit1, Qt::Key_unknown, QStringLiteral("ë"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Anna"));
    Type(form.Edit1, Qt::Key_unknown, QStringLiteral("ж"));
    Type(form.Edit1, Qt::Key_Underscore, QStringLiteral("_"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("Annaж_"));
    // A pasted blank is not typed: it turns the lamp red, and Backspace still removes it.
    form.Edit1->setText(QStringLiteral("Anna K"));
    EXPECT_FALSE(form.Button1->isEnabled());
    form.Edit1->setCursorPosition(5);
    Type(form.Edit1, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("AnnaK"));
    EXPECT_TRUE(form.Button1->isEnabled());
    // The limits: 12 characters for the nick, 15 for the city.
    EXPECT_EQ(form.Edit1->maxLength(), 12);
    EXPECT_EQ(form.Edit2->maxLength(), 15);
}

TEST_F(PassportWindow, DoesNotCloseWhileATextIsInvalid) {
    TFormServerInfo form(host_);
    form.show();
    QApplication::processEvents();
    form.Edit2->setText(QStringLiteral("X"));
    form.Edit1->setFocus();
    form.reject();  // Escape or the close box
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(host_.settings().topTenCity, "Moscow");
    form.Edit2->setText(QStringLiteral("Kazan"));
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(host_.settings().topTenCity, "Kazan");
}

}  // namespace
}  // namespace falbrin::records
