/*
 * Builds and runs the menu screen's controls on the main window: club member buttons, the
 * top-three and heading panels, command buttons, caption and title pictures, ornaments with
 * flickering flames, two clocks, side icons and two animations. The constructor creates every
 * widget as a child of the window and hides them all. Separate calls then set colours, button
 * look, fonts and texts, and place the controls, ornaments, clocks and side icons. PlaceControls
 * keeps the ornament places in places_ for PlaceOrnaments, so the calendar's shift survives a
 * re-placement. UpdateMenuScreen advances the flames on each tick and redraws the clock, and the
 * counter once a minute. Hide stops the animations, hides everything and drops the pictures, so
 * the next build draws them anew.
 */
#include "app/menu_screen.h"

#include <QPainter>

#include "common/qt_colour.h"
#include "common/qt_rect.h"
#include "common/qt_text.h"
#include "common/scale_png.h"
#include "common/word_table.h"
#include "table/menu_clock_places.h"
#include "table/panel_rules.h"
#include "table/title_colour.h"
#include "widgets/balloon_text.h"
#include "widgets/font_roles.h"
#include "widgets/png_resource.h"
#include "widgets/settings_fonts.h"
#include "widgets/text_font.h"

namespace falbrin::app {

using table::SideIcon;
using widgets::TColorSB;
using widgets::TZibCardsButton;

namespace {

constexpr ColourValue kAqua = 16776960;
constexpr ColourValue kWhite = 16777215;
constexpr ColourValue kYellow = 65535;
constexpr ColourValue kBlue = 16711680;
constexpr ColourValue kPanelTextOld = 16763135;    // top-three panels with the old buttons
constexpr ColourValue kHeadingTextOld = 16777160;  // the heading with the old buttons
// The first kMembers club buttons take the member names and the club font. The button at
// kNewPlayer is "New Player" and gets the command font instead.
constexpr int kMembers = 5;
constexpr int kNewPlayer = 5;  // index of Button6
constexpr int kHeading = 3;    // index of Panel4
// Panels 0 to kTopThree-1 hold the top-three names; the panel at kHeading holds the club heading.
constexpr int kTopThree = 3;
// Used only in Button9's tooltip.
constexpr int kGamesInCycle = 20;
// The medals of the top three need room: from the factor 1.6 on.
constexpr double kMedalsFrom = 1.6;

// Sets the button's style and its palette's text colour together, so a design switch changes both
// at once.
void Colour(TZibCardsButton* b, TColorSB style, ColourValue text) {
    b->SetColorSB(style);
    QPalette palette = b->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(text));
    b->setPalette(palette);
}

// Changes only the palette's text colour and leaves the button's style as it is.
void TextColour(TZibCardsButton* b, ColourValue text) {
    QPalette palette = b->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(text));
    b->setPalette(palette);
}

// A balloon hint: its title in bold over its text.
constexpr auto Balloon = &widgets::BalloonText;

// The picture of a side icon and its balloon: a title, and a text under it when the balloon has
// one. A screen reader names the picture by its title and reads the text as its description.
struct SideIconLook {
    const char* picture;
    QString title;
    QString text;

    // Without a text, the tooltip is the bare title rather than a balloon with an empty body.
    QString Hint() const { return text.isEmpty() ? title : Balloon(title, text); }
};

// Most icons have a fixed look. SideIcon::Account breaks out of the switch to the code below,
// which depends on the account state. For example, kSignedOut gives the lamp hint as the title and
// "Login to account / Create an account" under it.
SideIconLook LookOf(SideIcon icon, records::AccountState account) {
    const QString game = qText("Falbrin");
    const QChar quote(u'"');
    switch (icon) {
        case SideIcon::AdvL1:
            return {"AdvGiftR", qText("Play our other games"), qText("More games!")};
        case SideIcon::AdvL2:
            // The title reads Download "Falbrin.apk", with the file name in quotes. The empty text
            // makes the tooltip the title alone.
            return {"Android",
                    qText("Download") + QLatin1Char(' ') + quote + game + QStringLiteral(".apk") +
                        quote,
                    {}};
        case SideIcon::Help:
            return {"GHelp48", qText("Help"), qText("Online-") + qText("Help")};
        case SideIcon::Tournament:
            return {"GTourney48", qText("Online-Tournament"), {}};
        case SideIcon::AdvL3:
            return {"GooglePlay",
                    quote + game + quote + QLatin1Char(' ') + qText("on Google Play!"),
                    {}};
        case SideIcon::AdvR1:
            return {"AdvGiftG", qText("Support us!"), qText("Thank you for Your support!")};
        case SideIcon::AdvR2:
            return {"Earth48", qText("World Top 10"), qText("Windows / Android / Account")};
        case SideIcon::AdvR3:
            return {"Stats", qText("Statistics"), qText("World-") + qText("Statistics")};
        case SideIcon::Account:
            break;
    }
    // The account's state over what can be done with it.
    const QString state = qText(records::AccountLampHint(account).english);
    // A signed-out account offers logging in or creating one; any other state offers signing out
    // or global rating.
    if (account == records::AccountState::kSignedOut) {
        return {"Account48", state,
                qText("Login to account") + QStringLiteral(" / ") + qText("Create an account")};
    }
    return {"Account48", state,
            qText("Sign out") + QStringLiteral(" / ") + qText("Play global rating")};
}

// A picture of the program's own scaled to a size, recoloured first by a caption look.
QImage ScaledPicture(const QString& name, QSize size, int titleColour) {
    // A missing resource comes back as a null image. DrawScaledPicture then leaves only the
    // background in the control.
    QImage picture = widgets::ReadPngResource(name);
    if (picture.isNull()) {
        return picture;
    }
    // ARGB32 lets each scan line be read as QRgb values and keeps the alpha for the recoloured
    // pixels.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The first title colour leaves the picture as it is. Any other colour remaps each pixel's RGB
    // through RecolourTitlePixel and keeps its alpha.
    if (titleColour != table::kFirstTitleColour) {
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const table::TitlePixel p = table::RecolourTitlePixel(
                    titleColour, {qRed(line[x]), qGreen(line[x]), qBlue(line[x])});
                line[x] = qRgba(p.r, p.g, p.b, qAlpha(line[x]));
            }
        }
    }
    // Scales the picture in place to the control's width and height.
    ScalePng(picture, size.width(), size.height());
    return picture;
}

}  // namespace

// Every widget gets the window as its Qt parent, which deletes them with the window. Button9 to
// BHistory start null and are created in the body.
MenuScreen::MenuScreen(QWidget* window, const Settings& settings, const table::TablePaint& paint,
                       table::ProgramCursors& cursors)
    : ImCaption(new widgets::TImage(window)),
      ImElite(new widgets::TImage(window)),
      ImTitle(new widgets::TImage(window)),
      Button9(nullptr),
      Button10(nullptr),
      Button11(nullptr),
      BMode(nullptr),
      BHistory(nullptr),
      RxGIFAn1(new widgets::AnimatedPicture(window)),
      RxGIFAn2(new widgets::AnimatedPicture(window)),
      ImageSvLeft(new widgets::TImage(window)),
      ImageSvRight(new widgets::TImage(window)),
      ImClock1(new widgets::TImage(window)),
      ImClock2(new widgets::TImage(window)),
      settings_(settings),
      paint_(paint),
      cursors_(cursors) {
    for (auto& b : ClubButtons) {
        b = new TZibCardsButton(window);
    }
    // The panels are disabled, so they only show text and do not react like buttons.
    for (auto& panel : Panels) {
        panel = new TZibCardsButton(window);
        panel->setEnabled(false);
        panel->SetGrayDis(false);
    }
    Button9 = new TZibCardsButton(window);
    Button10 = new TZibCardsButton(window);
    Button11 = new TZibCardsButton(window);
    BMode = new TZibCardsButton(window);
    BHistory = new TZibCardsButton(window);
    // The flames lie over the candelabra.
    for (int f = 0; f < table::kFlames; ++f) {
        Flames[static_cast<std::size_t>(f)] = new widgets::TImage(window);
    }
    // All flame phases are read once here; DrawFlames only picks among the stored images.
    for (int shape = 0; shape < table::kFlamePhases; ++shape) {
        flameImages_[static_cast<std::size_t>(shape)] =
            widgets::ReadPngResource(QStringLiteral("Flame20x30_%1").arg(shape));
    }
    // The side icons and the caption take the hand cursor.
    for (auto& icon : SideIcons) {
        icon = new widgets::TImage(window);
        cursors_.Apply(icon, widgets::CursorRole::Hand);
    }
    cursors_.Apply(ImCaption, widgets::CursorRole::Hand);
    // The screen starts hidden; nothing shows until the window places and shows the controls.
    Hide();
}

void MenuScreen::ApplyMenuDesign(int menuDesign) {
    // Purple design gets the cards style; design 0 gets navy club buttons and red command buttons.
    const bool one = menuDesign == kPurpleDesign;
    // The member buttons and "New Player". Button5 is given the window's own navy and aqua in
    // design 0 too, so that it does not keep design 1's colours after a switch back.
    for (int k = 0; k < table::kClubButtons; ++k) {
        Colour(ClubButtons[static_cast<std::size_t>(k)], one ? TColorSB::DCards : TColorSB::DNavy,
               one ? kDesignOneText : kAqua);
    }
    for (TZibCardsButton* b : {Button9, Button10, Button11, BHistory, BMode}) {
        Colour(b, one ? TColorSB::DCards : TColorSB::DRed, one ? kDesignOneText : kWhite);
    }
    // Design 0 resets the heading's light to 0, so design one's light does not remain after a
    // switch back.
    TZibCardsButton* heading = Panels[kHeading];
    if (one) {
        Colour(heading, TColorSB::DCards, kDesignOneHeading);
        heading->SetKLightSB(kDesignOneHeadingLight);
    } else {
        heading->SetColorSB(TColorSB::DBlue);
        heading->SetKLightSB(0);
    }
    for (TZibCardsButton* b : {Button9, Button10, Button11, BHistory, BMode}) {
        b->SetColorMouse(ToQColor(kYellow));
        b->SetLightFont(true);
    }
    for (TZibCardsButton* b : ClubButtons) {
        b->SetColorMouse(ToQColor(kYellow));
        b->SetLightFont(true);
    }
}

// Follows settings_.newButtons: the panels' text colours, the top-three medals and SetNata on
// every button and panel.
void MenuScreen::ApplyButtonLook() {
    const bool newButtons = settings_.newButtons;
    for (int k = 0; k < kTopThree; ++k) {
        TextColour(Panels[static_cast<std::size_t>(k)], newButtons ? kWhite : kPanelTextOld);
    }
    // Only the customizable design changes the heading's text colour; other designs keep what
    // ApplyMenuDesign set.
    if (settings_.menuDesign == kCustomizableDesign) {
        TextColour(Panels[kHeading], newButtons ? kBlue : kHeadingTextOld);
    }
    // The medals only with the new buttons and room for them.
    const bool medals = newButtons && paint_.scaling->scale >= kMedalsFrom;
    for (int k = 0; k < kTopThree; ++k) {
        // The resource name is two-digit zero-padded, so k = 0 reads "GMEDAL01". An empty QPixmap
        // removes an earlier medal.
        Panels[static_cast<std::size_t>(k)]->SetGlyph(
            medals ? QPixmap::fromImage(widgets::ReadBitmapResource(
                         QStringLiteral("GMEDAL%1").arg(k + 1, 2, 10, QLatin1Char('0'))))
                   : QPixmap());
    }
    for (TZibCardsButton* b : ClubButtons) {
        b->SetNata(newButtons);
    }
    for (TZibCardsButton* b : Panels) {
        b->SetNata(newButtons);
    }
    for (TZibCardsButton* b : {Button9, Button10, Button11, BHistory, BMode}) {
        b->SetNata(newButtons);
    }
}

// Measures UTF-8 text in special font 1 at the unscaled club size. This is the font ApplyFonts
// uses for the smallest window size, before scaling.
int MenuScreen::ClubTextWidth(const Settings& settings, std::string_view utf8) {
    const QFont font =
        widgets::FontOfPoints(QString::fromStdString(settings.fontSpecial1),
                              widgets::FontHeight(kClubTextPoints, settings.scaleSpecial1));
    return widgets::TextWidth(font, QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

void MenuScreen::ApplyFonts() {
    const table::Scaling& s = *paint_.scaling;
    // One large font, scaled to the window, serves all command buttons and "New Player".
    const QFont command = widgets::FontForRole(settings_, widgets::FontRole::Large,
                                               s.ScaledLength(kMenuButtonTextHeight), true);
    for (TZibCardsButton* b : {Button9, Button10, Button11, BHistory, BMode}) {
        b->setFont(command);
    }
    ClubButtons[kNewPlayer]->setFont(command);
    // The club's columns need a font of fixed pitch: the special font of the window size.
    const bool small = s.windowSize == kSmallestWindowSize;
    const QString family =
        QString::fromStdString(small ? settings_.fontSpecial1 : settings_.fontSpecial2);
    const int scale = small ? settings_.scaleSpecial1 : settings_.scaleSpecial2;
    const QFont club = widgets::FontOfPoints(
        family, widgets::FontHeight(s.ScaledLength(kClubTextPoints), scale), true);
    // Only the member buttons get the club font; "New Player" keeps the command font set above.
    for (int k = 0; k < kMembers; ++k) {
        ClubButtons[static_cast<std::size_t>(k)]->setFont(club);
    }
    for (TZibCardsButton* panel : Panels) {
        panel->setFont(club);
    }
}

void MenuScreen::ApplyLanguage() {
    ClubButtons[kNewPlayer]->setText(qText("New Player"));
    Button9->setText(qText("Top Ten"));
    Button10->setText(qText("Options"));
    Button11->setText(qText("Exit"));
    BMode->setText(qText("Mode"));
    BHistory->setText(qText("History"));
    // The heading shows the club view's name until ShowClubList writes list.heading over it.
    Panels[kHeading]->setText(QString::fromStdString(records::ClubHeading(settings_.clubView)));
    Button9->setToolTip(
        Balloon(qText("Games in cycle") + QLatin1Char(':'), QString::number(kGamesInCycle)));
}

// The background is drawn first, so transparent parts of the picture show the table behind.
// Passing recolour false means kFirstTitleColour, which leaves the colours unchanged.
void MenuScreen::DrawScaledPicture(widgets::TImage& image, const QString& name, bool recolour) {
    paint_.Background(image);
    const QImage picture = ScaledPicture(
        name, image.size(), recolour ? settings_.titleColour : table::kFirstTitleColour);
    if (!picture.isNull()) {
        QPainter painter(&image.Picture());
        painter.drawImage(0, 0, picture);
    }
    image.Refresh();
}

void MenuScreen::PlaceControls() {
    // The ornaments keep their places until PlaceOrnaments knows about the calendar.
    const auto ornaments = places_.ornaments;
    // Lays out with the calendar hidden; only the ornament places depend on the calendar.
    places_ = table::PlaceMenu(*paint_.scaling, false);
    places_.ornaments = ornaments;
    const table::MenuPlaces& p = places_;
    // 6. The title, its picture scaled to the control.
    ImTitle->Place(ToQRect(p.title));
    DrawScaledPicture(*ImTitle, QStringLiteral("GTitle"), false);
    ImTitle->show();
    // 8. The buttons and panels.
    for (int k = 0; k < table::kClubButtons; ++k) {
        ClubButtons[static_cast<std::size_t>(k)]->setGeometry(
            ToQRect(p.clubButtons[static_cast<std::size_t>(k)]));
    }
    for (int k = 0; k < table::kMenuPanels; ++k) {
        Panels[static_cast<std::size_t>(k)]->setGeometry(
            ToQRect(p.panels[static_cast<std::size_t>(k)]));
    }
    Button9->setGeometry(ToQRect(p.topTen));
    Button10->setGeometry(ToQRect(p.options));
    Button11->setGeometry(ToQRect(p.exit));
    BMode->setGeometry(ToQRect(p.mode));
    BHistory->setGeometry(ToQRect(p.history));
    // 10. The animated pictures, over the stills that the window paints at the same places.
    RxGIFAn1->setGeometry(ToQRect(p.animations[0]));
    RxGIFAn2->setGeometry(ToQRect(p.animations[1]));
}

// Recomputes only the ornament places for the calendar state. The flames are placed relative to
// places_ and raised above the ornaments. The closing DrawFlames also advances the flame phase
// once.
void MenuScreen::PlaceOrnaments(bool calendarShown) {
    places_.ornaments = table::PlaceMenu(*paint_.scaling, calendarShown).ornaments;
    ImageSvLeft->Place(ToQRect(places_.ornaments[0]));
    ImageSvRight->Place(ToQRect(places_.ornaments[1]));
    DrawOrnament(*ImageSvLeft, QStringLiteral("ImageSvLeft"));
    DrawOrnament(*ImageSvRight, QStringLiteral("ImageSvRight"));
    ImageSvLeft->show();
    ImageSvRight->show();
    for (int f = 0; f < table::kFlames; ++f) {
        const Point at = table::FlamePlace(places_, f);
        Flames[static_cast<std::size_t>(f)]->Place(
            QRect(at.x, at.y, table::kFlameWidth, table::kFlameHeight));
        Flames[static_cast<std::size_t>(f)]->show();
        Flames[static_cast<std::size_t>(f)]->raise();
    }
    DrawFlames();
}

// Unlike DrawScaledPicture, the ornament is drawn at its natural size. The painter is ended before
// Refresh, so the drawing is complete when the image is shown.
void MenuScreen::DrawOrnament(widgets::TImage& image, const QString& name) {
    paint_.Background(image);
    QPainter painter(&image.Picture());
    painter.drawImage(0, 0, widgets::ReadPngResource(name));
    painter.end();
    image.Refresh();
}

// Each call draws every flame and then moves the shared phase on. Every caller, including
// PlaceOrnaments, advances the flicker.
void MenuScreen::DrawFlames() {
    // 1. Each flame: the background behind it, then its image of the phase.
    for (int f = 0; f < table::kFlames; ++f) {
        widgets::TImage& flame = *Flames[static_cast<std::size_t>(f)];
        paint_.Background(flame);
        QPainter painter(&flame.Picture());
        painter.drawImage(
            0, 0, flameImages_[static_cast<std::size_t>(table::FlameImage(flamePhase_, f))]);
        painter.end();
        flame.Refresh();
    }
    // 2. The phase advances.
    flamePhase_ = table::NextFlamePhase(flamePhase_);
}

// The language suffix selects the resource, as in "Cap" plus suffix. The places come from a fresh
// layout, not places_, so the method does not depend on PlaceControls having run.
void MenuScreen::DrawCaptionPictures(bool introRunning) {
    const QString suffix = QString::fromLatin1(LanguageSuffix().data(),
                                               static_cast<qsizetype>(LanguageSuffix().size()));
    const table::MenuPlaces p = table::PlaceMenu(*paint_.scaling, false);
    ImCaption->Place(ToQRect(p.caption));
    DrawScaledPicture(*ImCaption, QStringLiteral("Cap") + suffix, true);
    ImElite->Place(ToQRect(p.subtitle));
    // While the intro runs, the subtitle control shows only the background.
    if (introRunning) {
        paint_.Background(*ImElite);
        ImElite->Refresh();
        return;
    }
    const QString subtitle =
        settings_.networkGame ? QStringLiteral("Net__") : QStringLiteral("Elite");
    DrawScaledPicture(*ImElite, subtitle + suffix, true);
}

void MenuScreen::StartAnimations() {
    // With animation off, the same pictures are shown standing still.
    const widgets::Playing playing =
        settings_.gifAnimation ? widgets::Playing::Looping : widgets::Playing::Still;
    RxGIFAn1->ShowAnimation(QStringLiteral("GifMenu1"), playing);
    RxGIFAn2->ShowAnimation(QStringLiteral("GifMenu2"), playing);
    RxGIFAn1->show();
    RxGIFAn2->show();
}

// Returns whether the clocks are shown. When they are not, clocksShown_ false also stops
// UpdateMenuScreen from drawing them.
bool MenuScreen::PlaceClocks(bool calendarShown, const QDateTime& now) {
    const table::Scaling& s = *paint_.scaling;
    clocksShown_ = table::MenuClocksShown(s);
    if (!clocksShown_) {
        ImClock1->hide();
        ImClock2->hide();
        return false;
    }
    const table::MenuClockPlaces places =
        table::PlaceMenuClocks(s, table::CalendarShift(calendarShown));
    ImClock1->Place(
        QRect(places.clock.x, places.clock.y, table::kMenuClockWidth, table::kMenuClockHeight));
    ImClock2->Place(
        QRect(places.counter.x, places.counter.y, table::kMenuClockWidth, table::kMenuClockHeight));
    ImClock1->show();
    ImClock2->show();
    table::DrawMenuClock(*ImClock1, paint_, now.time());
    // The counter's mode comes from the current minute.
    DrawCounter(table::CounterModeForMinute(now.time().minute()));
    return true;
}

void MenuScreen::PlaceSideIcons(records::AccountState account, bool storeLinkKnown) {
    const table::Scaling& s = *paint_.scaling;
    for (int i = 0; i < table::kSideIcons; ++i) {
        // The loop index is cast to SideIcon, so the enumeration's values must run from 0 to
        // kSideIcons-1.
        const auto icon = static_cast<SideIcon>(i);
        widgets::TImage& image = *SideIcons[static_cast<std::size_t>(i)];
        // The store icon only with room for it and a store link.
        if (icon == SideIcon::AdvL3 && !table::ShowsStoreIcon(s, storeLinkKnown)) {
            image.hide();
            continue;
        }
        // The place depends only on the icon and the client width.
        const Point at = table::SideIconPlace(icon, s.clientWidth);
        image.Place(QRect(at.x, at.y, table::kSideIconSize, table::kSideIconSize));
        paint_.Background(image);
        const SideIconLook look = LookOf(icon, account);
        QPainter painter(&image.Picture());
        painter.drawImage(0, 0, widgets::ReadPngResource(QString::fromLatin1(look.picture)));
        image.setToolTip(look.Hint());
        image.setAccessibleName(look.title);
        image.setAccessibleDescription(look.text);
        if (icon == SideIcon::Account) {
            const std::string_view lamp = records::AccountLampPicture(account);
            // The account lamp is painted over the account picture at kAccountLampPlace.
            painter.drawImage(table::kAccountLampPlace.x, table::kAccountLampPlace.y,
                              widgets::ReadPngResource(QString::fromLatin1(
                                  lamp.data(), static_cast<qsizetype>(lamp.size()))));
            // Its name says what the picture is; the state follows.
            image.setAccessibleName(qText("Account") + QStringLiteral(": ") + look.title);
        }
        painter.end();
        image.Refresh();
        image.show();
    }
}

// Fills the first kMembers buttons and the top-three and heading panels from the list;
// list.members and list.topThree must hold at least that many entries.
void MenuScreen::ShowClubList(const records::ClubList& list, bool accountOnFifth) {
    for (int k = 0; k < kMembers; ++k) {
        ClubButtons[static_cast<std::size_t>(k)]->setText(
            QString::fromStdString(list.members[static_cast<std::size_t>(k)]));
    }
    TZibCardsButton* fifth = ClubButtons[kMembers - 1];
    // An account on the fifth member is marked red; otherwise the button gets its design colour,
    // as in ApplyMenuDesign.
    fifth->SetColorSB(accountOnFifth                          ? TColorSB::DRed
                      : settings_.menuDesign == kPurpleDesign ? TColorSB::DCards
                                                              : TColorSB::DNavy);
    for (int k = 0; k < kTopThree; ++k) {
        Panels[static_cast<std::size_t>(k)]->setText(
            QString::fromStdString(list.topThree[static_cast<std::size_t>(k)]));
    }
    Panels[kHeading]->setText(QString::fromStdString(list.heading));
}

// The top-three panels are hidden here even though ShowClubList fills them. The title, ornaments,
// clocks, side icons and animations are shown by their own placing methods.
void MenuScreen::ShowControls() {
    ImCaption->show();
    ImElite->show();
    for (TZibCardsButton* b : ClubButtons) {
        b->show();
    }
    for (int k = 0; k < kTopThree; ++k) {
        Panels[static_cast<std::size_t>(k)]->hide();
    }
    Panels[kHeading]->show();
    for (TZibCardsButton* b : {Button9, Button10, Button11, BMode, BHistory}) {
        b->show();
    }
}

void MenuScreen::DrawCounter(int mode) {
    // Without a counter source, the stored values are redrawn as they are.
    if (!counterSource) {
        table::DrawCounterDisplay(*ImClock2, paint_, mode, counterValues_);
        return;
    }
    // The display shows the mode's values when the service's answer is in; a new mode shows
    // nothing answered until then.
    if (mode != counterMode_) {
        counterMode_ = mode;
        counterValues_ = {};
        table::DrawCounterDisplay(*ImClock2, paint_, mode, counterValues_);
    }
    // The callback stores the answer and redraws with the mode it was asked for.
    counterSource(mode, [this, mode](table::CounterValues values) {
        counterValues_ = values;
        table::DrawCounterDisplay(*ImClock2, paint_, mode, counterValues_);
    });
}

void MenuScreen::UpdateMenuScreen(const QDateTime& now) {
    // 1.-2. The flames.
    DrawFlames();
    // 3. The clock at every tick; the counter once a minute.
    if (!clocksShown_) {
        // Without clocks, a tick only moves the flames.
        return;
    }
    table::DrawMenuClock(*ImClock1, paint_, now.time());
    // counterLatch_ reports true once per minute from the seconds, so the counter service is asked
    // once a minute, not on every tick.
    if (counterLatch_.Tick(now.time().second())) {
        DrawCounter(table::CounterModeForMinute(now.time().minute()));
    }
}

void MenuScreen::Hide() {
    RxGIFAn1->StopAnimation();
    RxGIFAn2->StopAnimation();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ImCaption, ImElite, ImTitle, Button9, Button10, Button11, BMode, BHistory, RxGIFAn1,
             RxGIFAn2, ImageSvLeft, ImageSvRight, ImClock1, ImClock2}) {
        w->hide();
    }
    for (widgets::TImage* w : SideIcons) {
        w->hide();
    }
    for (widgets::TImage* w : Flames) {
        w->hide();
    }
    for (TZibCardsButton* b : ClubButtons) {
        b->hide();
    }
    for (TZibCardsButton* b : Panels) {
        b->hide();
    }
    // Reset so that UpdateMenuScreen stops drawing the clocks until PlaceClocks shows them again.
    clocksShown_ = false;
    ReleasePictures();
}

// Frees the stored pictures of the still images; the buttons and animations keep theirs.
void MenuScreen::ReleasePictures() {
    // Every picture here is placed and drawn anew when the menu screen is built, so a deal
    // does not carry them.
    for (widgets::TImage* w :
         {ImCaption, ImElite, ImTitle, ImageSvLeft, ImageSvRight, ImClock1, ImClock2}) {
        w->ReleasePicture();
    }
    for (widgets::TImage* w : SideIcons) {
        w->ReleasePicture();
    }
    for (widgets::TImage* w : Flames) {
        w->ReleasePicture();
    }
}

}  // namespace falbrin::app
