/*
 * Turns a font role into a Qt font: the settings' family and scale for that role, with the nominal
 * height scaled by FontHeight and read as a line height by FontOfHeight.
 */
#include "widgets/settings_fonts.h"

#include "widgets/text_font.h"

namespace falbrin::widgets {

QFont FontForRole(const Settings& settings, FontRole role, int nominal, bool bold) {
    // Small is the starting choice. The switch replaces family and scale only for Large, Special1
    // and Special2, so any other role value gets the small font's settings.
    const std::string* family = &settings.fontSmall;
    int scale = settings.scaleSmall;
    switch (role) {
        case FontRole::Large:
            family = &settings.fontLarge;
            scale = settings.scaleLarge;
            break;
        case FontRole::Special1:
            family = &settings.fontSpecial1;
            scale = settings.scaleSpecial1;
            break;
        case FontRole::Special2:
            family = &settings.fontSpecial2;
            scale = settings.scaleSpecial2;
            break;
        case FontRole::Small:
            break;
    }
    // The nominal height is a line height, as the table's panels read it.
    return FontOfHeight(QString::fromStdString(*family), FontHeight(nominal, scale), bold);
}

}  // namespace falbrin::widgets
