/*
 * Builds the "About me" window, where the player edits the details of the player's own account and
 * replaces its photo. The fields and the photo start from the online client's account. Update info
 * sends the edited fields and reloads them on success. Clicking the photo picks a JPEG, which is
 * checked and previewed, and Refresh photo uploads it and shows the copy read back. The two
 * requests share one handle, so neither starts while the other is running.
 */
#include "windows/online/account_info_window.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "common/cp1251.h"
#include "common/qt_text.h"
#include "widgets/png_resource.h"
#include "windows/online/account_pictures.h"
#include "windows/shared/modal_window.h"

namespace falbrin::app {

namespace {

using records::kAccountFrameBorder;
using records::kAccountPhotoHeight;
using records::kAccountPhotoWidth;

constexpr int kPhotoAt = 20;
constexpr int kFieldsLeft = 270;
constexpr int kFieldTop = 44;
constexpr int kFieldStep = 30;
constexpr int kFieldHeight = 24;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 32;
constexpr int kMargin = 16;
constexpr int kTextHeight = 14;
constexpr int kOwnPhotoSlot = 1;

const char* const kPhotoNotice = "The photo must be in jpg format 200x250 pixels in size!";
const char* const kChoosePhoto = "Click to choose a photo (JPEG, 200 x 250 pixels)";

}  // namespace

// The decision comes from the image header alone. The bytes must be JPEG of exactly the account
// photo's width and height, so a PNG, or a photo one pixel off, is refused.
bool IsAccountPhoto(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.format() == "jpeg" &&
           reader.size() == QSize(kAccountPhotoWidth, kAccountPhotoHeight) && reader.canRead();
}

TFAcc2::TFAcc2(widgets::DesignHost& host, net::ServiceClient& online, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFAcc2, host, parent), online_(online) {
    setWindowTitle(qText("About me"));
    QWidget* content = Content();
    LabelNotice =
        new QLabel(qText("This information may be visible to other club members."), content);
    ImagePhoto = new QLabel(content);
    ImagePhoto->setCursor(Qt::PointingHandCursor);
    ImagePhoto->installEventFilter(this);
    const QString choosePhoto = qText(kChoosePhoto);
    ImagePhoto->setToolTip(choosePhoto);
    ImagePhoto->setAccessibleName(choosePhoto);
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        // The pictures alone do not say what a field is for: each says it in its balloon.
        const QString name = qText(records::kInfoFieldNames[i]);
        Pictures[i] = new QLabel(content);
        Pictures[i]->setPixmap(widgets::BuiltinPixmap(records::kInfoPictures[i]));
        Pictures[i]->setToolTip(name);
        Edits[i] = new QLineEdit(content);
        Edits[i]->setMaxLength(i == 2 ? 512 : 64);  // "about" is the long one
        Edits[i]->setToolTip(name);
        Edits[i]->setAccessibleName(name);
    }
    ButtonUpdate = new widgets::TZibCardsButton(content);
    ButtonUpdate->setText(qText("Update info"));
    ButtonRefresh = new widgets::TZibCardsButton(content);
    ButtonRefresh->setText(qText("Refresh photo"));
    connect(ButtonUpdate, &QAbstractButton::clicked, this, &TFAcc2::ButtonUpdateClick);
    connect(ButtonRefresh, &QAbstractButton::clicked, this, &TFAcc2::ButtonRefreshClick);
    AddOkButton();
    ShowDetails();
    ShowPhoto(online_.AccountPicture(kOwnPhotoSlot));
    // Refresh photo stays off until a photo is chosen, because until then chosen_ holds nothing to
    // upload.
    ButtonRefresh->setEnabled(false);
    for (QLineEdit* edit : Edits) {
        // textEdited fires only when the user types, not on setText. So ShowDetails filling the
        // fields leaves Update off.
        connect(edit, &QLineEdit::textEdited, this, [this] { ButtonUpdate->setEnabled(true); });
    }
}

void TFAcc2::ShowDetails() {
    const net::TInfo14& info = online_.Account().User().Info;
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        Edits[i]->setText(QString::fromStdString(FromCp1251(info.fields[i])));
    }
    ButtonUpdate->setEnabled(false);
}

// The canvas is the photo plus a border on each side, and it starts fully clear. The photo, or a
// grey field, goes inside the border. The frame picture is drawn last so that it lies over the
// photo's edges.
QImage FramedPhoto(const QImage& photo) {
    QImage framed(kAccountPhotoWidth + 2 * kAccountFrameBorder,
                  kAccountPhotoHeight + 2 * kAccountFrameBorder, QImage::Format_ARGB32);
    framed.fill(Qt::transparent);
    QPainter p(&framed);
    if (!photo.isNull()) {
        // The photo is drawn at its own size, not scaled to fit the opening.
        p.drawImage(kAccountFrameBorder, kAccountFrameBorder, photo);
    } else {
        p.fillRect(kAccountFrameBorder, kAccountFrameBorder, kAccountPhotoWidth,
                   kAccountPhotoHeight, QColor(225, 225, 225));
    }
    p.drawPixmap(0, 0, widgets::BuiltinPixmap(records::kAccountFramePicture));
    p.end();
    return framed;
}

void TFAcc2::ShowPhoto(const QImage& photo) {
    ImagePhoto->setPixmap(QPixmap::fromImage(FramedPhoto(photo)));
}

bool TFAcc2::ChoosePhoto(const QByteArray& jpeg) {
    // A refused file leaves the earlier choice, its preview and the Refresh button as they were.
    if (!IsAccountPhoto(jpeg)) {
        Host().showNotice(qText(kPhotoNotice));
        return false;
    }
    // The original bytes are kept for the upload; the preview only decodes them.
    chosen_ = jpeg;
    ShowPhoto(QImage::fromData(jpeg, "JPEG"));
    ButtonRefresh->setEnabled(true);
    return true;
}

void TFAcc2::ButtonUpdateClick() {
    net::TInfo14 info;
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        // The fields go back to Windows-1251, the encoding in which ShowDetails reads them.
        info.fields[i] = ToCp1251(Edits[i]->text().toStdString());
    }
    // While a request is still running, whether an update or a photo upload, this click does
    // nothing, and the typed text stays in the fields.
    if (net::StillRunning(request_)) {
        return;
    }
    request_ = online_.WithAccount(
        this, [info](net::Account& account) { return account.SaveInfo(info); },
        [this](bool saved) {
            if (saved) {
                // Reloading from the account also disables Update until the next edit.
                ShowDetails();
                Host().showNotice(qText("Your details have been saved!"));
            } else {
                Host().showNotice(qText("No Connect!"));
            }
        },
        net::ServiceClient::Change::Keeps);
}

void TFAcc2::ButtonRefreshClick() {
    if (net::StillRunning(request_)) {
        return;
    }
    struct Upload {
        std::string error;
        std::optional<std::string> loaded;
    };
    request_ = net::RunRequest(
        this,
        [base = online_.Addresses().Base(), nick = online_.Account().User().Nick,
         bytes = std::string(chosen_.constData(), static_cast<std::size_t>(chosen_.size()))] {
            Upload upload{net::ServiceClient::UploadAccountPicture(nick, bytes), std::nullopt};
            // An empty error means the upload went through. Only then is the picture fetched back.
            if (upload.error.empty()) {
                upload.loaded = net::ServiceClient::FetchAccountPicture(base, nick);
            }
            return upload;
        },
        [this](const Upload& upload) {
            const QImage photo =
                upload.loaded ? QImage::fromData(QByteArray::fromStdString(*upload.loaded), "JPEG")
                              : QImage();
            // A refused upload and a picture that cannot be fetched or decoded both end with the
            // photo notice. Refresh stays on for another try.
            if (!upload.error.empty() || photo.isNull()) {
                Host().showNotice(qText(kPhotoNotice));
                return;
            }
            // The copy read back, not the chosen bytes, becomes the account's own picture and the
            // one shown.
            online_.SetAccountPicture(kOwnPhotoSlot, photo);
            ShowPhoto(photo);
            ButtonRefresh->setEnabled(false);
            Host().showNotice(qText("Your photo has been saved!"));
        });
}

bool TFAcc2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ImagePhoto && event->type() == QEvent::MouseButtonRelease) {
        const QString file = QFileDialog::getOpenFileName(this, qText("About me"), {},
                                                          QStringLiteral("JPEG (*.jpg *.jpeg)"));
        QFile chosen(file);
        // Cancelling the dialog gives an empty name. At most kLargestPhotoBytes are read, so a
        // longer file reaches ChoosePhoto cut short.
        if (!file.isEmpty() && chosen.open(QIODevice::ReadOnly)) {
            ChoosePhoto(chosen.read(records::kLargestPhotoBytes));
        }
        // The release is consumed whether or not a file was picked, so the label gets no further
        // handling of it.
        return true;
    }
    return TDesignedForm::eventFilter(watched, event);
}

void TFAcc2::ArrangeContent(widgets::Look) {
    const int width = Content()->width();
    const QFont font = RoleFont(widgets::FontRole::Small, kTextHeight);
    LabelNotice->setFont(RoleFont(widgets::FontRole::Small, kTextHeight, true));
    LabelNotice->setGeometry(kFieldsLeft, kMargin, width - kFieldsLeft - kMargin, kFieldHeight);
    ImagePhoto->setGeometry(kPhotoAt, kPhotoAt, kAccountPhotoWidth + 2 * kAccountFrameBorder,
                            kAccountPhotoHeight + 2 * kAccountFrameBorder);
    const int side = records::kInfoPictureSide;
    for (std::size_t i = 0; i < Edits.size(); ++i) {
        const int top = kFieldTop + static_cast<int>(i) * kFieldStep;
        Pictures[i]->setGeometry(kFieldsLeft, top + (kFieldHeight - side) / 2, side, side);
        Edits[i]->setFont(font);
        // Each edit starts 8 pixels right of its picture and runs to the margin. Row i lies at 44
        // + 30 * i, so the fourth field's top is 134.
        Edits[i]->setGeometry(kFieldsLeft + side + 8, top, width - kFieldsLeft - side - 8 - kMargin,
                              kFieldHeight);
    }
    // The buttons start 16 pixels below the frame, with Update one button height plus 12 pixels
    // below Refresh.
    const int buttonsTop = kPhotoAt + kAccountPhotoHeight + 2 * kAccountFrameBorder + 16;
    ButtonRefresh->setGeometry(kPhotoAt, buttonsTop, kButtonWidth, kButtonHeight);
    ButtonUpdate->setGeometry(kPhotoAt, buttonsTop + kButtonHeight + 12, kButtonWidth,
                              kButtonHeight);
    // The OK button from AddOkButton is kept in no member, so it is found as the form's remaining
    // card button.
    for (auto* button : findChildren<widgets::TZibCardsButton*>()) {
        if (button != ButtonRefresh && button != ButtonUpdate) {
            PlaceAtFoot(button, 120, 12);
        }
    }
}

void OpenAccountInfoWindow(widgets::DesignHost& host, net::ServiceClient& online, QWidget* parent) {
    records::OpenModal<TFAcc2>(host, records::OpeningSound::WindowOpens, host, online, parent);
}

}  // namespace falbrin::app
