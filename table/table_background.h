// The table background: the picture chosen in the settings (the built-in felt "FonG", a picture
// of the background library, or the purple design's picture of the graphics library), stretched
// to the client size at every window size but the first, and how a table area copies the piece
// of it that lies behind the area. A missing library is reported and the built-in felt is used.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include "common/program_folder.h"
#include "table/card_images.h"
#include "table/scaling.h"

namespace falbrin::table {

/// The settings that choose the background; the loader resets what it cannot load.
struct BackgroundChoice {
    int background = 2;
    int backgroundColour = 0;
    int menuDesign = 0;
    int tableDesign = 0;
    bool auxDesignPurple = false;
};

class TableBackground {
  public:
    /// Loads the background of the purple design (designOne) or of the chosen picture. False
    /// when its library was missing (the built-in felt is then loaded, or for the purple design
    /// both designs become 0 and the chosen picture is loaded).
    bool LoadBackground(bool designOne, BackgroundChoice& choice, const Scaling& scaling,
                        const MissingLibraryReport& report,
                        const QString& programFolder = ProgramFolder());
    /// Uses a picture of its own as the background (stretched like a loaded one).
    void SetPicture(const QImage& picture, const Scaling& scaling);

    /// The background picture; null when no background is selected.
    const QImage& Picture() const { return picture_; }
    /// Fills a control's picture with the background behind it (the control's top-left corner
    /// in client pixels), or with the window colour where there is no background.
    void DrawBehind(QImage& canvas, QPoint controlTopLeft, const QColor& windowColour) const;

  private:
    QImage picture_;
};

}  // namespace falbrin::table
