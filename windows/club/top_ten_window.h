// The local top-ten window (caption "Top Ten"): the ten best series scores of the profile file
// in use (games against the computer, or network games while network play is on), under their
// heading and column titles, the first three places in red and the others in dark blue, with the
// club picture of the game kind, an animation and an OK button.
#pragma once

#include <QLabel>
#include <array>
#include <filesystem>

#include "records/top_ten_list.h"
#include "widgets/animated_picture.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

/// The club pictures of the two kinds of local game, and the animation.
inline constexpr char kClubPicturePc[] = "GTopClubPC";
inline constexpr char kClubPictureNet[] = "GTopClubNet";
inline constexpr char kTopTenAnimation[] = "GifTopTen";

class TFormTopTen : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The rows of the profile file at profilePath; network says which club it is.
    TFormTopTen(widgets::DesignHost& host, const std::filesystem::path& profilePath, bool network,
                QWidget* parent = nullptr);

    QLabel* LabelHeading;
    QLabel* ImageClub;
    widgets::AnimatedPicture* Animation;
    QLabel* LabelTopTen;
    QLabel* LabelScore;
    std::array<QLabel*, kTopTenPlaces> Places;
    std::array<QLabel*, kTopTenPlaces> Names;
    std::array<QLabel*, kTopTenPlaces> Scores;
    widgets::TZibCardsButton* Button1;

  protected:
    void ArrangeContent(widgets::Look look) override;
};

/// Opens the local top-ten window of the profile file in use after the opening sound.
void OpenTopTenWindow(widgets::DesignHost& host, const std::filesystem::path& profilePath,
                      QWidget* parent = nullptr);

}  // namespace falbrin::records
