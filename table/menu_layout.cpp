#include "table/menu_layout.h"

namespace falbrin::table {

namespace {

constexpr int kButtonUnit = 30;  // h before scaling
// Caption pictures: design left, top, width and height.
constexpr int kCaptionX = 180, kCaptionY = 12, kCaptionWidth = 400, kCaptionHeight = 70;
constexpr int kSubtitleX = 205, kSubtitleY = 183, kSubtitleWidth = 350, kSubtitleHeight = 40;
// The title: three button heights high, raised by 5.
constexpr int kTitleX = 230, kTitleY = 90, kTitleWidth = 300, kTitleRaise = 5, kTitleRows = 3;
// The club: five member buttons under the heading, "New Player" below them after a gap.
constexpr int kClubX = 180, kClubY = 265, kClubWidth = 400;
constexpr int kNewPlayerX = 280, kNewPlayerWidth = 200, kClubGap = 10;
constexpr int kMembers = 5;
// The command buttons.
constexpr int kCommandWidth = 100;
constexpr int kLeftCommandX = 40, kRightCommandX = 620, kExitX = 330;
constexpr int kUpperCommandY = 225, kLowerCommandY = 255, kExitY = 465;
// The animated pictures and the ornaments.
constexpr int kLeftAnimationX = 7, kRightAnimationX = 592, kAnimationY = 290;
constexpr int kLeftOrnamentX = 60, kRightOrnamentX = 600, kOrnamentY = 30;
// The flames, unscaled, relative to their ornament's corner.
constexpr std::array<Point, 3> kFlameOffsets{{{16, 15}, {41, 1}, {66, 15}}};
// The image of each flame (L1, L2, L3, R1, R2, R3) in each phase.
constexpr std::array<std::array<int, kFlames>, kFlamePhases> kFlameImages{{
    {0, 1, 2, 2, 0, 3},
    {1, 2, 3, 1, 5, 0},
    {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1},
    {4, 5, 0, 4, 2, 5},
    {5, 0, 1, 3, 3, 2},
}};
// Side icons: the left column at x 5, the right one 53 from the right edge; rows 53 apart.
constexpr int kLeftIconX = 5;
constexpr int kRightIconInset = 53;
constexpr int kFirstIconY = 5;
constexpr int kIconRowStep = 53;

Rect Sized(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// A picture that keeps its size, its centre following the scaled design.
Rect Fixed(const Scaling& s, int x, int y, int width, int height) {
    return Sized(s.FixedLeft(x, width), s.FixedTop(y, height), width, height);
}

}  // namespace

int MenuButtonUnit(const Scaling& s) {
    return Nearest(s.scale * kButtonUnit);
}

int CalendarShift(bool calendarShown) {
    return calendarShown ? kCalendarShift : 0;
}

MenuPlaces PlaceMenu(const Scaling& s, bool calendarShown) {
    MenuPlaces p;
    const int h = MenuButtonUnit(s);
    p.unit = h;
    // The caption pictures keep their shape: scaled by Scale, centred on the scaled design.
    p.caption =
        Sized(s.ScaledLeft(kCaptionX, kCaptionWidth), s.ScaledTop(kCaptionY, kCaptionHeight),
              s.ScaledLength(kCaptionWidth), s.ScaledLength(kCaptionHeight));
    p.subtitle =
        Sized(s.ScaledLeft(kSubtitleX, kSubtitleWidth), s.ScaledTop(kSubtitleY, kSubtitleHeight),
              s.ScaledLength(kSubtitleWidth), s.ScaledLength(kSubtitleHeight));
    p.title = Sized(s.ScaledX(kTitleX), s.ScaledY(kTitleY) - s.ScaledLength(kTitleRaise),
                    s.ScaledX(kTitleWidth), kTitleRows * h);
    // The club: members one under the other, "New Player" below, the heading above.
    const int clubTop = s.ScaledY(kClubY);
    for (int k = 0; k < kMembers; ++k) {
        p.clubButtons[static_cast<std::size_t>(k)] =
            Sized(s.ScaledX(kClubX), clubTop + k * h, s.ScaledX(kClubWidth), h);
    }
    p.clubButtons[kMembers] =
        Sized(s.ScaledX(kNewPlayerX), clubTop + kMembers * h + s.ScaledLength(kClubGap),
              s.ScaledX(kNewPlayerWidth), h);
    // The three top-ten panels lie where the title is; the heading above the club.
    for (int k = 0; k < kMenuPanels - 1; ++k) {
        p.panels[static_cast<std::size_t>(k)] =
            Sized(s.ScaledX(kTitleX), s.ScaledY(kTitleY) + k * h, s.ScaledX(kTitleWidth), h);
    }
    p.panels[kMenuPanels - 1] =
        Sized(s.ScaledX(kClubX), clubTop - h - s.ScaledLength(kClubGap), s.ScaledX(kClubWidth), h);
    // The command buttons.
    const int width = s.ScaledX(kCommandWidth);
    p.topTen = Sized(s.ScaledX(kLeftCommandX), s.ScaledY(kUpperCommandY), width, h);
    p.options = Sized(s.ScaledX(kRightCommandX), s.ScaledY(kUpperCommandY), width, h);
    p.exit = Sized(s.ScaledX(kExitX), s.ScaledY(kExitY), width, h);
    p.mode = Sized(s.ScaledX(kRightCommandX), s.ScaledY(kLowerCommandY), width, h);
    p.history = Sized(s.ScaledX(kLeftCommandX), s.ScaledY(kLowerCommandY), width, h);
    // The animated pictures and the ornaments keep their size; the calendar pushes the
    // ornaments outwards.
    p.animations = {
        Fixed(s, kLeftAnimationX, kAnimationY, kMenuAnimationWidth, kMenuAnimationHeight),
        Fixed(s, kRightAnimationX, kAnimationY, kMenuAnimationWidth, kMenuAnimationHeight)};
    const int d = CalendarShift(calendarShown);
    p.ornaments = {Fixed(s, kLeftOrnamentX - d, kOrnamentY, kOrnamentWidth, kOrnamentHeight),
                   Fixed(s, kRightOrnamentX + d, kOrnamentY, kOrnamentWidth, kOrnamentHeight)};
    return p;
}

Point FlamePlace(const MenuPlaces& places, int flame) {
    const Rect& ornament = places.ornaments[flame < kFlames / 2 ? 0 : 1];
    const Point offset = kFlameOffsets[static_cast<std::size_t>(flame % (kFlames / 2))];
    return {ornament.left + offset.x, ornament.top + offset.y};
}

int FlameImage(int phase, int flame) {
    return kFlameImages[static_cast<std::size_t>(phase)][static_cast<std::size_t>(flame)];
}

int NextFlamePhase(int phase) {
    return phase + 1 >= kFlamePhases ? 0 : phase + 1;
}

Point SideIconPlace(SideIcon icon, int clientWidth) {
    const int index = static_cast<int>(icon);
    constexpr int kLeftColumn = static_cast<int>(SideIcon::AdvR1);
    if (index < kLeftColumn) {
        return {kLeftIconX, kFirstIconY + index * kIconRowStep};
    }
    return {clientWidth - kRightIconInset, kFirstIconY + (index - kLeftColumn) * kIconRowStep};
}

bool ShowsStoreIcon(const Scaling& s, bool storeLinkKnown) {
    return storeLinkKnown && IsScaledSize(s.scale);
}

}  // namespace falbrin::table
