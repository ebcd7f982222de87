/*
 * Shows an account read-only: a framed photo on the left and, to its right, one row per details
 * field, each with its built-in picture and its text. ShowDetails and ShowPhoto fill the view and
 * Arrange places it. A resize repeats the last Arrange so that the texts follow the view's width.
 */
#include "windows/online/account_details_view.h"

#include "common/cp1251.h"
#include "widgets/png_resource.h"
#include "windows/online/account_info_window.h"
#include "windows/online/account_pictures.h"

namespace falbrin::app {

namespace {

constexpr int kPhotoWidth = records::kAccountPhotoWidth + 2 * records::kAccountFrameBorder;
constexpr int kGap = 16;
constexpr int kRowStep = 21;
constexpr int kPictureGap = 6;

}  // namespace

AccountDetailsView::AccountDetailsView(QWidget* parent) : QWidget(parent) {
    ImagePhoto = new QLabel(this);
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        Pictures[i] = new QLabel(this);
        Pictures[i]->setPixmap(widgets::BuiltinPixmap(records::kInfoPictures[i]));
        Texts[i] = new QLabel(this);
        // Plain text, so a field's content is never read as markup.
        Texts[i]->setTextFormat(Qt::PlainText);
    }
    ShowPhoto({});
}

void AccountDetailsView::ShowDetails(const net::TInfo14& info) {
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        // simplified() folds line breaks and runs of spaces into single spaces, so a field stays
        // on its one-line row.
        const QString text = QString::fromStdString(FromCp1251(info.fields[i])).simplified();
        Texts[i]->setText(text);
        Texts[i]->setToolTip(text);  // the whole of a text that the row cuts
    }
}

void AccountDetailsView::ShowPhoto(const QImage& photo) {
    ImagePhoto->setPixmap(QPixmap::fromImage(FramedPhoto(photo)));
}

void AccountDetailsView::Arrange(int fieldsTop) {
    fieldsTop_ = fieldsTop;
    ImagePhoto->setGeometry(0, 0, kPhotoWidth,
                            records::kAccountPhotoHeight + 2 * records::kAccountFrameBorder);
    const int side = records::kInfoPictureSide;
    const int left = kPhotoWidth + kGap;
    const int textLeft = left + side + kPictureGap;
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        const int top = fieldsTop + static_cast<int>(i) * kRowStep;
        // The picture is centred in its 21-pixel row. A side of 15, for example, would sit (21 -
        // 15) / 2 = 3 pixels down.
        Pictures[i]->setGeometry(left, top + (kRowStep - side) / 2, side, side);
        Texts[i]->setGeometry(textLeft, top, std::max(0, width() - textLeft), kRowStep);
    }
}

int AccountDetailsView::ContentBottom() const {
    // geometry().bottom() is the photo's last row, so + 1 gives the first row below it. The fields
    // end at fieldsTop_ plus one step per field.
    return std::max(ImagePhoto->geometry().bottom() + 1,
                    fieldsTop_ + static_cast<int>(Texts.size()) * kRowStep);
}

void AccountDetailsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange(fieldsTop_);
}

}  // namespace falbrin::app
