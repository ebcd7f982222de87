#include "table/title_colour.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "table/scaling.h"

namespace falbrin::table {

namespace {

// Look 2 turns reds into golds: blue sinks to this part of the smaller of blue and green, and
// green rises from the new blue by this part of the gap between red and blue.
constexpr double kGoldBlue = 0.7;
constexpr double kGoldGreen = 0.4;

}  // namespace

TitlePixel RecolourTitlePixel(int titleColour, TitlePixel p) {
    switch (titleColour) {
        case 2:
            // Only the pixels where red leads.
            if (p.g < p.r && p.b < p.r) {
                p.b = Nearest(kGoldBlue * std::min(p.b, p.g));
                p.g = p.b + Nearest(kGoldGreen * std::abs(p.r - p.b));
            }
            break;
        case 3:
            p.g = p.r;
            break;
        case 4:
            std::swap(p.r, p.g);
            break;
        case 5:
            p = {p.b, p.r, p.r};
            break;
        case 6:
            std::swap(p.r, p.b);
            break;
        case 7:
            p.b = p.r;
            break;
        default:
            break;
    }
    return p;
}

int NextTitleColour(int titleColour) {
    return titleColour >= kTitleColours || titleColour < kFirstTitleColour ? kFirstTitleColour
                                                                           : titleColour + 1;
}

}  // namespace falbrin::table
