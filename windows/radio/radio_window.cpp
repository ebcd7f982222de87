/*
 * Builds the radio window over a shared InternetRadio. It reads every picture it needs from the
 * radio library in one go, fills the country box with flags and the station box with the chosen
 * country's stations, and forwards each control change to the radio straight away. The radio's
 * changed signal redraws the logo, the on/off switch and the volume scale, so the window also
 * follows changes made elsewhere. ArrangeContent places the controls and then draws, because
 * drawing needs placed pictures. OpenRadioWindow shows a notice when the radio cannot be used;
 * otherwise it plays the opening sound and runs the window modally.
 */
#include "windows/radio/radio_window.h"

#include <QPainter>

#include "common/library_files.h"
#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::net {

namespace {

constexpr int kMargin = 16;
constexpr int kLogoTop = 8;
constexpr int kLogoWidth = 150;
constexpr int kLogoHeight = 100;
constexpr int kComboHeight = 26;
constexpr int kComboGap = 6;
constexpr int kSwitchSize = 64;
constexpr int kFrameWidth = 148;
constexpr int kFrameHeight = 42;
constexpr int kScaleInset = 8;
constexpr int kStepButtonWidth = 66;
constexpr int kStepButtonHeight = 26;
constexpr int kOkWidth = 100;
constexpr int kOkGap = 12;
constexpr int kFlagWidth = 16;
constexpr int kFlagHeight = 11;
constexpr int kTextHeight = 14;

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TFormRadio::TFormRadio(InternetRadio& radio, widgets::DesignHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormRadio, host, parent), radio_(radio) {
    setWindowTitle(qText("Radio"));
    ImageLogo = new widgets::TImage(Content());
    ComboBox1 = new QComboBox(Content());
    ComboBox2 = new QComboBox(Content());
    ComboBox1->setIconSize(QSize(kFlagWidth, kFlagHeight));
    ComboBox2->setIconSize(QSize(kFlagWidth, kFlagHeight));
    Image1 = new widgets::TImage(Content());
    Image1->setToolTip(qText("Radio on / off"));
    ImageVolume = new widgets::TImage(Content());
    ButtonMinus = new widgets::TZibCardsButton(QStringLiteral("-"), Content());
    ButtonPlus = new widgets::TZibCardsButton(QStringLiteral("+"), Content());
    ButtonMinus->setToolTip(qText("Quieter"));
    ButtonPlus->setToolTip(qText("Louder"));
    Button1 = AddOkButton();
    Image1->setCursor(host.cursor(widgets::CursorRole::Hand));
    // The pictures are drawn with transparency over the window's own background.
    for (widgets::TImage* image : {ImageLogo, Image1, ImageVolume}) {
        image->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

    QStringList names = {QStringLiteral("RRADIO_MAING"), QStringLiteral("RRADIO_MAINR"),
                         QStringLiteral("RRADIO_RAMKA"), Latin(kUnknownStationLogo),
                         Latin(radio.state().Resurs)};
    // Adds eleven volume-scale pictures, for 0, 10, … 100.
    for (int volume = 0; volume <= 100; volume += 10) {
        names << QString::fromStdString(RadioVolumePicture(volume));
    }
    for (const auto& country : RadioCountries()) {
        names << QStringLiteral("RRADIO_FLAG_") + Latin(country.code);
    }
    // When the library cannot be read, the cache starts empty and Picture tries each name again on
    // its own.
    pictures_ = widgets::ReadPngResources(names, Latin(kRadioLibrary), host.programFolder())
                    .value_or(QHash<QString, QImage>());
    for (const auto& country : RadioCountries()) {
        ComboBox1->addItem(
            QPixmap::fromImage(Picture(QStringLiteral("RRADIO_FLAG_") + Latin(country.code))),
            qText(country.name));  // the countries' names of the word table
    }
    // Set before the signals are connected, so the initial country does not call SetFilter;
    // FillStations is called directly instead.
    ComboBox1->setCurrentIndex(radio.state().KakStations);
    FillStations();
    DrawPictures();

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormRadio::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TFormRadio::ComboBox2Change);
    connect(Image1, &widgets::TImage::Clicked, this, &TFormRadio::Image1Click);
    connect(ButtonPlus, &QPushButton::clicked, this, &TFormRadio::ButtonPlusClick);
    connect(ButtonMinus, &QPushButton::clicked, this, &TFormRadio::ButtonMinusClick);
    connect(&radio, &InternetRadio::changed, this, &TFormRadio::DrawPictures);
}

QImage TFormRadio::Picture(const QString& name) {
    // A station's logo may be new to the window; the library is opened again for it.
    if (!pictures_.contains(name)) {
        pictures_.insert(
            name, widgets::ReadPngResource(name, Latin(kRadioLibrary), Host().programFolder()));
    }
    return pictures_.value(name);
}

void TFormRadio::ComboBox1Change(int index) {
    radio_.SetFilter(index);
    FillStations();
}

void TFormRadio::FillStations() {
    // The stations of the country; the current one stays selected when it is among them,
    // otherwise the first one is chosen and played.
    filling_ = true;
    ComboBox2->clear();
    keys_.clear();
    const int filter = ComboBox1->currentIndex();
    const QPixmap flag = QPixmap::fromImage(
        Picture(QStringLiteral("RRADIO_FLAG_") +
                Latin(RadioCountries()[static_cast<std::size_t>(std::max(filter, 0))].code)));
    int current = -1;
    for (const auto& station : StationsOfCountry(radio_.Stations(), filter)) {
        // When names repeat, only the first station with the current name is taken.
        if (station.name == radio_.state().Name && current < 0) {
            current = ComboBox2->count();
        }
        ComboBox2->addItem(flag, InternetRadio::Shown(station.name));
        keys_.push_back(station.key);
    }
    filling_ = false;
    if (current >= 0) {
        ComboBox2->setCurrentIndex(current);
    } else if (!keys_.empty()) {
        ComboBox2->setCurrentIndex(0);
        // The first addItem already made index 0 current, so setCurrentIndex(0) emits nothing and
        // the station has to be selected here directly.
        radio_.SelectStation(keys_.front());
    }
    ComboBox2->setToolTip(radio_.Hint());
}

void TFormRadio::ComboBox2Change(int index) {
    // Also rejects -1, which the box reports when it becomes empty.
    if (filling_ || index < 0 || index >= static_cast<int>(keys_.size())) {
        return;
    }
    radio_.SelectStation(keys_[static_cast<std::size_t>(index)]);
    ComboBox2->setToolTip(radio_.Hint());
}

void TFormRadio::Image1Click() {
    // When the radio refuses to switch, the host shows the radio's reason instead.
    if (!radio_.ToggleRadio()) {
        Host().showNotice(radio_.RefusalMessage());
    }
}

void TFormRadio::ButtonPlusClick() {
    radio_.SetVolume(RadioVolumeUp(radio_.state().Volume));
}

void TFormRadio::ButtonMinusClick() {
    radio_.SetVolume(RadioVolumeDown(radio_.state().Volume));
}

void TFormRadio::DrawPictures() {
    const auto draw = [](widgets::TImage& image, const QImage& picture, QPoint at = {}) {
        // A transparent picture: the window's own background shows around the drawing.
        QImage& shown = image.Picture();
        // Transparent painting needs an alpha format, so an image in any other format is replaced
        // by a new one of the same size.
        if (shown.format() != QImage::Format_ARGB32_Premultiplied) {
            shown = QImage(shown.size(), QImage::Format_ARGB32_Premultiplied);
        }
        shown.fill(Qt::transparent);
        QPainter p(&shown);
        p.drawImage(at, picture);
        p.end();
        image.Refresh();
    };
    if (ImageLogo->Picture().isNull()) {
        return;  // not placed yet: ArrangeContent draws them
    }
    QImage logo = Picture(Latin(radio_.state().Resurs));
    draw(*ImageLogo, logo.isNull() ? Picture(Latin(kUnknownStationLogo)) : logo);
    draw(*Image1, Picture(radio_.state().Enabled ? QStringLiteral("RRADIO_MAING")
                                                 : QStringLiteral("RRADIO_MAINR")));
    // QImage shares its data on copy, so painting the scale onto this copy leaves the cached frame
    // unchanged.
    QImage volume = Picture(QStringLiteral("RRADIO_RAMKA"));
    if (!volume.isNull()) {
        QPainter p(&volume);
        p.drawImage(kScaleInset, kScaleInset,
                    Picture(QString::fromStdString(RadioVolumePicture(radio_.state().Volume))));
    }
    draw(*ImageVolume, volume);
}

void TFormRadio::ArrangeContent(widgets::Look look) {
    TDesignedForm::ArrangeContent(look);
    const int width = Content()->width();
    ImageLogo->Place(QRect((width - kLogoWidth) / 2, kLogoTop, kLogoWidth, kLogoHeight));
    // Worked layout for a content width of 400: the logo sits at x 125, and the boxes at y 120 and
    // 152. The switch and the scale sit at y 190, with the scale at x 236. The minus and plus
    // buttons sit at y 238, at x 236 and x 318.
    int y = kLogoTop + kLogoHeight + kComboGap * 2;
    const QFont font = RoleFont(widgets::FontRole::Small, kTextHeight);
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        box->setFont(font);
        box->setGeometry(kMargin, y, width - 2 * kMargin, kComboHeight);
        y += kComboHeight + kComboGap;
    }
    y += kComboGap;
    Image1->Place(QRect(kMargin, y, kSwitchSize, kSwitchSize));
    const int right = width - kMargin - kFrameWidth;
    ImageVolume->Place(QRect(right, y, kFrameWidth, kFrameHeight));
    const int buttons = y + kFrameHeight + kComboGap;
    ButtonMinus->setGeometry(right, buttons, kStepButtonWidth, kStepButtonHeight);
    ButtonPlus->setGeometry(width - kMargin - kStepButtonWidth, buttons, kStepButtonWidth,
                            kStepButtonHeight);
    Button1->setFixedHeight(kStepButtonHeight + 4);
    PlaceAtFoot(Button1, kOkWidth, kOkGap);
    // The pictures are drawn here, once they are placed; the earlier call from the constructor
    // returns without drawing.
    DrawPictures();
}

void OpenRadioWindow(InternetRadio& radio, widgets::DesignHost& host, QWidget* parent) {
    if (!radio.CanUse()) {
        host.showNotice(InternetRadio::MissingMessage());
        return;
    }
    host.playSound(QStringLiteral("WOpenFo"));
    // The window lives on the stack, and exec() blocks until it closes.
    TFormRadio window(radio, host, parent);
    window.exec();
}

}  // namespace falbrin::net
