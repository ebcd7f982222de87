#include "widgets/designed_form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "common/waiting_window.h"
#include "common/word_table.h"
#include "widgets/band_title.h"
#include "widgets/field_colours.h"
#include "widgets/field_names.h"
#include "widgets/png_resource.h"
#include "widgets/settings_fonts.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {

namespace {

/// The frame picture of the grey looks: a dark line and a light line just inside it, with small
/// square studs at the corners.
class FramePicture : public QWidget {
  public:
    explicit FramePicture(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kStud = 4;
        const QColor face = palette().color(QPalette::Window);
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(face.darker(160));
        p.drawRect(r);
        p.setPen(face.lighter(130));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(face.darker(180));
        for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            p.drawRect(QRect(corner - QPoint(kStud / 2, kStud / 2), QSize(kStud, kStud)));
        }
    }
};

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Suffix() {
    const std::string_view suffix = LanguageSuffix();
    return Latin(suffix);
}

/// The system's button face, the colour of the grey looks.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

TDesignedForm::TDesignedForm(DesignedWindow window, DesignHost& host, QWidget* parent)
    : QDialog(parent), host_(host), row_(DesignRow(window)) {
    setModal(true);
    setProperty(kShowsOwnWaitingProperty, true);
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Image1 = new FramePicture(this);
    Image0 = new QLabel(this);
    Image0->setObjectName(QStringLiteral("Image0"));
    content_ = new QWidget(this);
    Timer48 = new QTimer(this);
    connect(Timer48, &QTimer::timeout, this, &TDesignedForm::AnimateDesignIcon);
    // Creation loads the purple pictures; without them no window can wear the purple look, and
    // the grey look falls back to the one that needs only the program's own pictures.
    if (!row_.purple.background.empty()) {
        purple_ = LoadPurplePictures(row_, Suffix(), host_.programFolder());
        if (!purple_) {
            FallBackToOwnDesign(host_.settings());
        }
    }
}

void TDesignedForm::ReloadTitleOverlay() {
    if (!purple_) {
        return;
    }
    if (auto fresh = LoadPurplePictures(row_, Suffix(), host_.programFolder())) {
        purple_->overlay = fresh->overlay;
        update();
    }
}

QFont TDesignedForm::RoleFont(FontRole role, int nominal, bool bold) const {
    return FontForRole(host_.settings(), role, nominal, bold);
}

QColor TDesignedForm::TextColour() const {
    return look_ == Look::Purple ? ToQColor(kPurpleTextColour) : QColor(Qt::black);
}

void TDesignedForm::StyleLink(QLabel* link, QFont font) const {
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText,
                     look_ == Look::Purple ? TextColour() : ToQColor(kGreyLinkColour));
    link->setPalette(palette);
}

void TDesignedForm::DecorateWindow() {
    const Settings& settings = host_.settings();
    look_ = LookFor(row_, settings.auxDesignPurple, settings.auxDesign);
    geometry_ = GeometryFor(row_, look_);
    geometry_.clientWidth = ClientWidth();
    geometry_.clientHeight = ClientHeight(geometry_.clientHeight);
    // 1. The window's size for the look, and its colour.
    setFixedSize(geometry_.clientWidth, geometry_.clientHeight);
    const bool purple = look_ == Look::Purple;
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, purple ? QColor(Qt::black) : ButtonFace());
    windowPalette.setColor(QPalette::WindowText, TextColour());
    setPalette(windowPalette);
    setAutoFillBackground(true);
    // 2. The grey looks: the band, the panel and the frame picture; the purple look hides them.
    const QRect contentRect(0, geometry_.contentTop, geometry_.clientWidth,
                            geometry_.clientHeight - geometry_.contentTop);
    Panel1->setGeometry(contentRect);
    Image1->setGeometry(contentRect.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset));
    Panel1->setVisible(!purple);
    Image1->setVisible(!purple);
    Image0->setVisible(!purple && geometry_.bandHeight > 0);
    if (Image0->isVisibleTo(this)) {
        QImage band(geometry_.clientWidth, geometry_.bandHeight, QImage::Format_RGB32);
        band.fill(ButtonFace());
        if (!PaintBand(band) &&
            LookFor(row_, settings.auxDesignPurple, settings.auxDesign) != look_) {
            // The graphics library is missing: the settings now name the fallback design.
            DecorateWindow();
            return;
        }
        Image0->setGeometry(0, 0, geometry_.clientWidth, geometry_.bandHeight);
        Image0->setPixmap(QPixmap::fromImage(band));
        // The band shows the window's title as a picture; assistive technology reads it.
        Image0->setAccessibleName(windowTitle());
    }
    content_->setGeometry(contentRect);
    content_->raise();
    // 3. Buttons, labels, input boxes, fonts and cursors.
    ApplyColoursFontsAndCursors();
    // 4. The icon: its timer runs in every look, its tick draws only in the purple one.
    iconFrame_ = 0;
    iconBitmap_ = QImage();
    if (!row_.purple.iconStrip.empty()) {
        Timer48->start(row_.purple.iconTickMs);
    }
    ArrangeContent(look_);
    NameFieldsFromLabels(this);
    update();
}

bool TDesignedForm::PaintBand(QImage& band) {
    QPainter p(&band);
    // The row places the band's pictures for its own width; a window that needs to be wider
    // (the world top ten, the games chat) keeps them centred over its own.
    const int shift = (band.width() - row_.clientWidth) / 2;
    switch (look_) {
        case Look::Concise:
            // 1. The title picture of the graphics library.
            return DrawGraphPicture(
                host_, QString::fromStdString(PictureName(row_.concise, LanguageSuffix())), p,
                row_.concise.at.x + shift, row_.concise.at.y);
        case Look::Aristocratic: {
            // 1. The band picture; 2. the title written across the band's width with a shadow.
            const QImage picture = ReadPngResource(Latin(row_.band));
            p.drawImage(row_.bandAt.x + shift, row_.bandAt.y, picture);
            const BandTitle title = FitBandTitle(row_, host_.settings());
            p.setFont(title.font);
            const int left = row_.bandAt.x + shift;
            const int right = left + BandSize(row_.band).width;
            DrawShadowText(p, title.text, left, right, title.top, 'c', kTitleYellow);
            return true;
        }
        case Look::RedRibbons: {
            // 1. The ribbon; 2. the title picture of the graphics library over it.
            const QImage ribbon = ReadPngResource(Latin(row_.ribbon));
            p.drawImage(row_.ribbonAt.x + shift, row_.ribbonAt.y, ribbon);
            return DrawGraphPicture(
                host_, QString::fromStdString(PictureName(row_.ribbonTitle, LanguageSuffix())), p,
                row_.ribbonTitle.at.x + shift, row_.ribbonTitle.at.y);
        }
        case Look::Purple:
            break;
    }
    return true;
}

bool TDesignedForm::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
            kPendingRequestsProperty) {
        ShowWaiting();
    }
    return QDialog::event(event);
}

void TDesignedForm::ShowWaiting() {
    const bool waiting = property(kPendingRequestsProperty).toInt() > 0;
    setCursor(host_.cursor(waiting ? CursorRole::Wait : CursorRole::Arrow));
}

void TDesignedForm::ApplyColoursFontsAndCursors() {
    const Settings& settings = host_.settings();
    const bool purple = look_ == Look::Purple;
    setFont(RoleFont(FontRole::Small, kWindowTextHeight));
    ShowWaiting();
    // Buttons: the look's colour style and text colours, the button look of the settings.
    const TColorSB style = ButtonStyleFor(look_);
    for (TZibCardsButton* button : findChildren<TZibCardsButton*>()) {
        button->SetColorSB(style);
        button->SetNata(settings.newButtons);
        button->SetLightFont(true);
        button->SetColorMouse(ToQColor(purple ? kPurpleButtonMouseText : kGreyButtonMouseText));
        QPalette buttonPalette = button->palette();
        buttonPalette.setColor(QPalette::ButtonText,
                               ToQColor(purple ? kPurpleTextColour : kGreyButtonText));
        button->setPalette(buttonPalette);
        button->setFont(RoleFont(FontRole::Small, kButtonTextHeight, true));
        button->setCursor(host_.cursor(CursorRole::Hand));
        button->update();
    }
    // Input boxes: the purple field colour, or the system's colours; disabled and read-only
    // boxes look so.
    const auto colourField = [&](QWidget* field) {
        ColourField(field, purple);
        field->setCursor(host_.cursor(CursorRole::Edit));
    };
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        colourField(field);
    }
    for (QAbstractSpinBox* field : findChildren<QAbstractSpinBox*>()) {
        colourField(field);
    }
    for (QTextEdit* field : findChildren<QTextEdit*>()) {
        colourField(field);
    }
    for (QPlainTextEdit* field : findChildren<QPlainTextEdit*>()) {
        colourField(field);
    }
    for (QComboBox* field : findChildren<QComboBox*>()) {
        colourField(field);
    }
    // Links show the hand.
    for (QLabel* label : content_->findChildren<QLabel*>()) {
        if (label->property(kLinkProperty).toBool()) {
            label->setCursor(host_.cursor(CursorRole::Hand));
        }
    }
}

void TDesignedForm::ArrangeContent(Look) {}

TZibCardsButton* TDesignedForm::AddOkButton() {
    auto* button = new TZibCardsButton(qText("Ok"), content_);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    button->setDefault(true);
    return button;
}

void TDesignedForm::PlaceAtFoot(QWidget* control, int width, int gap) {
    control->setGeometry((content_->width() - width) / 2,
                         content_->height() - control->height() - gap, width, control->height());
}

void TDesignedForm::AnimateDesignIcon() {
    if (look_ != Look::Purple || !purple_ || purple_->iconStrip.isNull()) {
        return;
    }
    const Point at = row_.purple.iconAt;
    // 1. The next frame; 2. the background behind the icon, the strip shifted over it;
    // 3. the icon drawn on the window.
    iconFrame_ = NextIconFrame(iconFrame_, row_.purple.iconFrames);
    iconBitmap_ = purple_->background.copy(at.x, at.y, kIconSize, kIconSize)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&iconBitmap_);
    p.drawImage(IconStripX(iconFrame_), 0, purple_->iconStrip);
    p.end();
    update(at.x, at.y, kIconSize, kIconSize);
}

void TDesignedForm::showEvent(QShowEvent* event) {
    DecorateWindow();
    QDialog::showEvent(event);
}

void TDesignedForm::hideEvent(QHideEvent* event) {
    Timer48->stop();
    QDialog::hideEvent(event);
}

void TDesignedForm::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (look_ != Look::Purple || !purple_) {
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, purple_->background);
    if (!purple_->overlay.isNull()) {
        p.drawImage(0, 0, purple_->overlay);
    }
    if (!iconBitmap_.isNull()) {
        p.drawImage(row_.purple.iconAt.x, row_.purple.iconAt.y, iconBitmap_);
    }
}

}  // namespace falbrin::widgets
