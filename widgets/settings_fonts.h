// Qt fonts of the settings' font roles: the family the settings name for a role, at the height
// that the role's scale gives a nominal height (table/font_roles.h). The height is a line height,
// read by FontOfHeight (table/text_font.h) as the table's panels read theirs, so that a text of
// one nominal height looks the same in the main window and in every secondary window.
#pragma once

#include <QFont>

#include "common/settings.h"
#include "widgets/font_roles.h"

namespace falbrin::widgets {

/// The font of a role at nominal height `nominal`, bold or not.
QFont FontForRole(const Settings& settings, FontRole role, int nominal, bool bold = false);

}  // namespace falbrin::widgets
