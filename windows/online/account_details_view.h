// The personal details of an account as the club's members see them: the photo in its frame and
// the fourteen fields of the details, each after its small picture. The account window shows it
// twice: on "About me" for the player's own account and on "President" for the club's president.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>

#include "client/account.h"

namespace falbrin::app {

class AccountDetailsView : public QWidget {
    Q_OBJECT
  public:
    explicit AccountDetailsView(QWidget* parent = nullptr);

    QLabel* ImagePhoto;  // the photo in its frame "GAcFrame"
    std::array<QLabel*, net::TInfo14::kFieldCount> Pictures{};
    std::array<QLabel*, net::TInfo14::kFieldCount> Texts{};

    /// The fields (Windows-1251); blank fields stay blank beside their pictures.
    void ShowDetails(const net::TInfo14& info);
    /// The photo in its frame (a grey field in the frame when there is none).
    void ShowPhoto(const QImage& photo);
    /// Places the photo at the top left and the fields right of it, the first at `fieldsTop`.
    void Arrange(int fieldsTop);
    /// Below the photo and the last field.
    int ContentBottom() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int fieldsTop_ = 0;
};

}  // namespace falbrin::app
