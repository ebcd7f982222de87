// The radio window (`TFormRadio`, caption "Radio"): the current station's logo, the 28 countries
// with their flags, the stations of the chosen country, the on/off switch, the volume scale with
// its minus and plus buttons, and "Ok". Every change goes to the radio at once; the pictures come
// from the radio library.
#pragma once

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <string>
#include <vector>

#include "client/internet_radio.h"
#include "widgets/designed_form.h"
#include "widgets/image_control.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::net {

class TFormRadio : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormRadio(InternetRadio& radio, widgets::DesignHost& host, QWidget* parent = nullptr);

    widgets::TImage* ImageLogo;
    QComboBox* ComboBox1;     ///< the countries
    QComboBox* ComboBox2;     ///< the stations of the country
    widgets::TImage* Image1;  ///< the on/off switch
    widgets::TImage* ImageVolume;
    widgets::TZibCardsButton* ButtonMinus;
    widgets::TZibCardsButton* ButtonPlus;
    widgets::TZibCardsButton* Button1;

    /// A country chosen: its stations fill ComboBox2.
    void ComboBox1Change(int index);
    /// A station chosen: it becomes the current one (SelectStation).
    void ComboBox2Change(int index);
    void Image1Click();
    void ButtonPlusClick();
    void ButtonMinusClick();

    /// The keys of ComboBox2's entries, in its order.
    const std::vector<std::string>& StationKeys() const { return keys_; }

  protected:
    void ArrangeContent(widgets::Look look) override;

  private:
    QImage Picture(const QString& name);
    void FillStations();
    void DrawPictures();

    InternetRadio& radio_;
    QHash<QString, QImage> pictures_;  // the library's pictures, read with one opening
    std::vector<std::string> keys_;
    bool filling_ = false;
};

/// Opens the radio window, or the notice that the radio cannot be used.
void OpenRadioWindow(InternetRadio& radio, widgets::DesignHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::net
