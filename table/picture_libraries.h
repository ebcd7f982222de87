// Which resource library serves the card faces of a deck style, the backs of a back style and a
// table background, or whether the program's own pictures do. The libraries lie beside the
// program (common/library_files.h); an empty name means the built-in container.
#pragma once

#include <string_view>

#include "table/scaling.h"

namespace falbrin::table {

/// The library of a deck style's faces and suit symbols: "ZibCards06A.dll" for styles 1..31,
/// "ZibCards06B.dll" for 32..39, "ZibCards06C.dll" for 40..47; "" for the built-in style 0.
std::string_view FaceLibrary(int faceStyle);

/// True when the backs come from "ZibCards06B.dll": every back style but 0, and the built-in
/// back style at a large size with narrow faces (the narrow built-in backs).
bool NeedsBackLibrary(int backStyle, bool wideFaces, CardSizeClass sizeClass);
/// The library of the backs when NeedsBackLibrary says so.
std::string_view BackLibrary();

/// Where the table background comes from.
enum class BackgroundSource {
    None,               ///< background 0: no picture
    Builtin,            ///< "FonG", the program's own
    BackgroundLibrary,  ///< "ZibBackG03.dll"
    GraphicsLibrary,    ///< "BGLilu" of "ZibCGraph1.dll", the second window design
};
/// The source of the background for the design and the background setting.
BackgroundSource BackgroundSourceFor(bool designOne, int background, int colour);
/// The library file of a background source; "" for none and for the built-in one.
std::string_view BackgroundLibrary(BackgroundSource source);

}  // namespace falbrin::table
