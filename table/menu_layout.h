// Where the menu screen puts its controls: the two caption pictures, the title, the six club
// buttons and the four panels, the command buttons, the two animated pictures, the two ornaments
// with their six flames, and the side icons along both edges. Pure arithmetic of the scaled
// design (760 x 500 design units); the menu screen places its controls from these numbers.
#pragma once

#include <array>

#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// The club buttons: Button1..Button5 for the members, Button6 "New Player".
inline constexpr int kClubButtons = 6;
/// The panels: Panel1..Panel3 for the top three of the top ten, Panel4 the club heading.
inline constexpr int kMenuPanels = 4;
/// Design units by which the ornaments stand further out while the calendar shows.
inline constexpr int kCalendarShift = 20;
/// The animated pictures and the ornaments keep their own size (unscaled pixels).
inline constexpr int kMenuAnimationWidth = 160;
inline constexpr int kMenuAnimationHeight = 200;
inline constexpr int kOrnamentWidth = 100;
inline constexpr int kOrnamentHeight = 200;

/// The button height unit h = Nearest(30 * Scale).
int MenuButtonUnit(const Scaling& s);

/// The calendar shift d: 20 while the calendar is shown, else 0.
int CalendarShift(bool calendarShown);

/// The places of the menu screen's controls.
struct MenuPlaces {
    int unit = 0;                                ///< h
    Rect caption;                                ///< ImCaption
    Rect subtitle;                               ///< ImElite
    Rect title;                                  ///< ImTitle
    std::array<Rect, kClubButtons> clubButtons;  ///< Button1 .. Button6
    std::array<Rect, kMenuPanels> panels;        ///< Panel1 .. Panel4
    Rect topTen;                                 ///< Button9
    Rect options;                                ///< Button10
    Rect exit;                                   ///< Button11
    Rect mode;                                   ///< BMode
    Rect history;                                ///< BHistory
    std::array<Rect, 2> animations;              ///< RxGIFAn1, RxGIFAn2 (and the stills)
    std::array<Rect, 2> ornaments;               ///< ImageSvLeft, ImageSvRight
};

/// Every place of the menu screen at a window size's factors, with or without the calendar.
MenuPlaces PlaceMenu(const Scaling& s, bool calendarShown);

/// The six flames over the ornaments: L1, L2, L3 over the left one, R1, R2, R3 over the right.
inline constexpr int kFlames = 6;
/// The phases of the flame animation, and the images of the flame list.
inline constexpr int kFlamePhases = 6;
inline constexpr int kFlameWidth = 20;
inline constexpr int kFlameHeight = 30;

/// The top-left corner of flame 0..5 on the window.
Point FlamePlace(const MenuPlaces& places, int flame);
/// The image (0..5) of the flame list that flame 0..5 shows in a phase 0..5.
int FlameImage(int phase, int flame);
/// The phase after a tick: one further, from 5 back to 0.
int NextFlamePhase(int phase);

/// The side icons, in the order they are placed.
enum class SideIcon : int {
    AdvL1,       ///< ImageAdvL1: more games
    AdvL2,       ///< ImageAdvL2: the mobile edition
    Help,        ///< ImHp
    Tournament,  ///< ImTR
    AdvL3,       ///< ImageAdvL3: the store page (large windows, known link)
    AdvR1,       ///< ImageAdvR1: support us
    AdvR2,       ///< ImageAdvR2: world top ten
    AdvR3,       ///< ImageAdvR3: world statistics
    Account,     ///< ImAc: the account with its lamp
};
inline constexpr int kSideIcons = 9;
inline constexpr int kSideIconSize = 48;
/// Where the account lamp lies on the account icon.
inline constexpr Point kAccountLampPlace{24, 0};

/// The top-left corner of a side icon: x 5 on the left edge, client width - 53 on the right.
Point SideIconPlace(SideIcon icon, int clientWidth);
/// True when the store icon shows: at the factor 1.3 and above, with a store link known.
bool ShowsStoreIcon(const Scaling& s, bool storeLinkKnown);

}  // namespace falbrin::table
