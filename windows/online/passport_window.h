// The passport window (caption "Passport"): the player's public identity on the boards — nick
// and city, each with a lamp that grades it, the continent and the country with its flag, and
// the sex. Every valid change goes into the passport of the settings at once; the window closes
// only while both texts are valid.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

class TFormServerInfo : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window filled from the passport of the settings.
    explicit TFormServerInfo(widgets::DesignHost& host, QWidget* parent = nullptr);

    QLabel* Label1;  // "Nick"
    QLabel* Label2;  // "City"
    QLabel* Label3;  // "Country"
    QLabel* Label4;  // "Sex"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLabel* ImageLamp1;
    QLabel* ImageLamp2;
    QComboBox* ComboBox1;  // continent
    QComboBox* ComboBox2;  // country of the continent, with flags
    QComboBox* ComboBox3;  // sex, "M" or "W"
    widgets::TZibCardsButton* Button1;

    void Edit1Change();
    void Edit2Change();
    /// Another continent: its countries are listed and the country returns to "Unknown".
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void ComboBox3Change(int index);

    /// True when both texts are valid (the window may close).
    bool CanClose() const;

    /// Closing is refused while a text is invalid; the focus goes to the first invalid field.
    void done(int result) override;

  protected:
    void ArrangeContent(widgets::Look look) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateLampsAndButton();
    bool filling_ = false;
};

/// Opens the passport window (after the window-opening sound).
void OpenPassportWindow(widgets::DesignHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
