// The controls of the main menu screen and their drawing: the caption pictures, the title, the
// club buttons and panels, the command buttons, the two animated pictures, the two candelabra
// with their flames, the clocks of the large window sizes and the side icons. The main window
// owns one and decides when each part is drawn (TForm1::ShowMenuScreen, UpdateMenuScreen); the
// places come from table/menu_layout.h, the texts from the word table.
#pragma once

#include <QDateTime>
#include <QImage>
#include <array>
#include <functional>

#include "common/settings.h"
#include "records/club_list.h"
#include "records/game_info.h"
#include "table/counter_latch.h"
#include "table/menu_clocks.h"
#include "table/menu_layout.h"
#include "table/program_cursors.h"
#include "table/table_paint.h"
#include "widgets/animated_picture.h"
#include "widgets/image_control.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::app {

/// The design-1 text colour of the menu's buttons, and the colours of design 0.
inline constexpr ColourValue kDesignOneText = 3321800;
inline constexpr ColourValue kDesignOneHeading = 3289728;
inline constexpr int kDesignOneHeadingLight = 50;
/// The nominal height of the command buttons' text (large font), and the point size of the
/// club's text (special font) at the smallest window.
inline constexpr int kMenuButtonTextHeight = 18;
inline constexpr int kClubTextPoints = 11;

class MenuScreen {
  public:
    /// Creates the controls (hidden) in the window; they draw with the window's paint record.
    MenuScreen(QWidget* window, const Settings& settings, const table::TablePaint& paint,
               table::ProgramCursors& cursors);

    // The controls, named as the window names them.
    widgets::TImage* ImCaption;
    widgets::TImage* ImElite;
    widgets::TImage* ImTitle;
    std::array<widgets::TZibCardsButton*, table::kClubButtons> ClubButtons{};  ///< Button1..6
    std::array<widgets::TZibCardsButton*, table::kMenuPanels> Panels{};        ///< Panel1..4
    widgets::TZibCardsButton* Button9;                                         ///< "Top Ten"
    widgets::TZibCardsButton* Button10;                                        ///< "Options"
    widgets::TZibCardsButton* Button11;                                        ///< "Exit"
    widgets::TZibCardsButton* BMode;
    widgets::TZibCardsButton* BHistory;
    widgets::AnimatedPicture* RxGIFAn1;
    widgets::AnimatedPicture* RxGIFAn2;
    widgets::TImage* ImageSvLeft;
    widgets::TImage* ImageSvRight;
    std::array<widgets::TImage*, table::kFlames> Flames{};  ///< L1, L2, L3, R1, R2, R3
    widgets::TImage* ImClock1;
    widgets::TImage* ImClock2;
    std::array<widgets::TImage*, table::kSideIcons> SideIcons{};  ///< in SideIcon order

    /// The control of a side icon.
    widgets::TImage* SideIconControl(table::SideIcon icon) const {
        return SideIcons[static_cast<std::size_t>(icon)];
    }
    /// The places of the last placing.
    const table::MenuPlaces& Places() const { return places_; }
    /// The flame phase the next tick shows.
    int FlamePhase() const { return flamePhase_; }

    /// The colours of the buttons and the heading for a menu design (0 or 1).
    void ApplyMenuDesign(int menuDesign);
    /// The look of the buttons (`newButtons`), the panels' text colours and medals.
    void ApplyButtonLook();
    /// The fonts of every button and panel for the scaling and the settings' fonts.
    void ApplyFonts();
    /// The captions of the command buttons and the club heading in the interface language.
    void ApplyLanguage();
    /// Places the title, the captions, the buttons, panels and animated pictures (steps 6-8, 10
    /// of the menu screen) and draws the title.
    void PlaceControls();
    /// Places the candelabra and their flames; the calendar pushes them outwards.
    void PlaceOrnaments(bool calendarShown);
    /// Draws both caption pictures (only the background under the subtitle while the intro runs).
    void DrawCaptionPictures(bool introRunning);
    /// Loads the two animations and starts them, or stands them on their first frame.
    void StartAnimations();
    /// Places and draws the clock and the counter display at the large sizes; hides them at the
    /// others. True when they are shown.
    bool PlaceClocks(bool calendarShown, const QDateTime& now);
    /// Places and draws the side icons with the account lamp of an account state; the store
    /// icon only when the service named the store page.
    void PlaceSideIcons(records::AccountState account, bool storeLinkKnown = false);
    /// Shows the texts of the club list on the member buttons and the top-three panels; the fifth
    /// member button turns red while it shows the signed-in account.
    void ShowClubList(const records::ClubList& list, bool accountOnFifth = false);
    /// Shows every control of the screen but the top-three panels (hidden on this screen).
    void ShowControls();
    /// One tick of the main timer: the flames, the clock and, once a minute, the counter.
    void UpdateMenuScreen(const QDateTime& now);
    /// Hides every control of the screen, stops its animations and drops its pictures.
    void Hide();

    /// The width of a club text (UTF-8) in the font the club list is measured in.
    static int ClubTextWidth(const Settings& settings, std::string_view utf8);

  private:
    void ReleasePictures();
    void DrawScaledPicture(widgets::TImage& image, const QString& name, bool recolour);
    void DrawOrnament(widgets::TImage& image, const QString& name);
    void DrawFlames();
    /// The counter display in a mode, with the values of the service.
    void DrawCounter(int mode);

    const Settings& settings_;
    const table::TablePaint& paint_;
    table::ProgramCursors& cursors_;
    table::MenuPlaces places_;
    std::array<QImage, table::kFlamePhases> flameImages_;
    int flamePhase_ = 0;
    bool clocksShown_ = false;
    table::CounterLatch counterLatch_;
    table::CounterValues counterValues_;
    int counterMode_ = 0;

  public:
    /// Where the counter display's values of a mode come from (the web service); without it
    /// the display shows that the service did not answer.
    std::function<void(int mode, std::function<void(table::CounterValues)> shown)> counterSource;
};

}  // namespace falbrin::app
