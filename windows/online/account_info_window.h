// The second account window (TFAcc2): what other club members may see of the account — the
// fourteen fields of the personal details, each with its small picture, saved with "Update
// info", and the photo: a JPEG of exactly 200 x 250 chosen by a click on it, drawn in its frame
// and sent with "Refresh photo" to the picture store, then loaded back from the service.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "client/service_client.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::app {

/// True when the bytes are a JPEG picture of exactly 200 x 250 pixels.
bool IsAccountPhoto(const QByteArray& bytes);

/// The photo in its frame "GAcFrame" (a grey field when there is no photo).
QImage FramedPhoto(const QImage& photo);

class TFAcc2 : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFAcc2(widgets::DesignHost& host, net::ServiceClient& online, QWidget* parent = nullptr);

    QLabel* LabelNotice;  // "This information may be visible to other club members."
    QLabel* ImagePhoto;   // the photo in its frame; a click chooses another
    std::array<QLabel*, net::TInfo14::kFieldCount> Pictures{};
    std::array<QLineEdit*, net::TInfo14::kFieldCount> Edits{};
    widgets::TZibCardsButton* ButtonUpdate;   // "Update info"
    widgets::TZibCardsButton* ButtonRefresh;  // "Refresh photo"

    /// A photo chosen (the file's bytes): accepted when it is a 200 x 250 JPEG, else the notice.
    bool ChoosePhoto(const QByteArray& jpeg);
    void ButtonUpdateClick();
    void ButtonRefreshClick();

  protected:
    void ArrangeContent(widgets::Look look) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowPhoto(const QImage& photo);
    void ShowDetails();

    net::ServiceClient& online_;
    QByteArray chosen_;
    net::Ticket request_;  // saving the details or the photo
};

/// Opens the second account window.
void OpenAccountInfoWindow(widgets::DesignHost& host, net::ServiceClient& online,
                           QWidget* parent = nullptr);

}  // namespace falbrin::app
