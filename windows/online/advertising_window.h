// The advertising window `TFormAdv` (caption "Advertising", title "Our games"): the service's
// advertising document names the games, four different ones are chosen at random, their pictures
// are downloaded and shown with their names, and a click on a picture opens its link in the
// browser. Without the document every place shows "No Connect"; a picture that cannot be loaded
// leaves its place with the name alone. The downloads run off the window's thread while the
// window is open and waits.
#pragma once

#include <QImage>
#include <QLabel>
#include <array>
#include <string>

#include "game/random_source.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "wire/advertising.h"

namespace falbrin::net {

/// What the window shows: the four entries and their pictures, or nothing ("No Connect").
struct AdvShowing {
    bool connected = false;
    std::array<AdvEntry, kAdvShown> entries;
    std::array<QImage, kAdvShown> pictures;
};

/// Reads the document of the service at `base` and the pictures of four entries drawn from
/// `random`. Blocks: run it off the window's thread.
AdvShowing LoadAdvertising(const std::string& base, game::RandomSource& random);

class TFormAdv : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window with what LoadAdvertising gave.
    TFormAdv(widgets::DesignHost& host, AdvShowing showing, QWidget* parent = nullptr);
    /// The window at once, waiting, while the advertising of the service at `base` is read off
    /// its thread; it fills in when the reading is in.
    TFormAdv(widgets::DesignHost& host, const std::string& base, QWidget* parent = nullptr);

    std::array<QLabel*, kAdvShown> Images{};  ///< the pictures (or "No Connect")
    std::array<QLabel*, kAdvShown> Names{};   ///< the games' names
    widgets::TZibCardsButton* Button1;        ///< Ok

    const AdvShowing& Showing() const { return showing_; }
    /// A click on picture i: its link opens in the browser (web links only).
    void ImageClick(std::size_t i);

  protected:
    void ArrangeContent(widgets::Look look) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(AdvShowing showing);

    AdvShowing showing_;
    bool waiting_ = false;
};

/// Opens the advertising window with the opening sound; the document and the pictures are read
/// while it is open.
void OpenAdvertisingWindow(widgets::DesignHost& host, const std::string& base,
                           QWidget* parent = nullptr);

}  // namespace falbrin::net
