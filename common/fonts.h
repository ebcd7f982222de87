// The fonts the program asks for by their Windows names ("Comic Sans MS", "FixedSys",
// "Courier New", "Arial") and text in Chinese, Japanese and Korean. Free fonts delivered in the
// program folder's "Fonts" folder are registered at start-up and stand in for those names where
// the system lacks them, and a CJK font serves every family as the fallback for those scripts.
#pragma once

#include <QLatin1String>
#include <QString>

#include "common/program_folder.h"

namespace falbrin {

/// The folder of the delivered fonts, inside the delivered folder.
inline constexpr QLatin1String kFontFolder("Fonts");

/// Registers every font file in folder, makes the delivered families stand in for the Windows
/// names, and adds the CJK font to the application font as a fallback. Returns the number of
/// font files registered.
int RegisterBundledFonts(const QString& folder = DeliveredFolder() + kFontFolder);

/// The family registered for Chinese, Japanese and Korean text; empty before registration or
/// when its file is missing.
QString CjkFallbackFamily();

/// The family to ask for in place of family. The Comic stand-in has no Cyrillic letters, so a
/// Cyrillic name or city in a casual text would be drawn in another face than the letters around
/// it; the casual family is therefore the delivered casual face with Cyrillic, in every interface
/// language, so that every text is drawn whole in one face.
QString FamilyForInterface(const QString& family);

}  // namespace falbrin
