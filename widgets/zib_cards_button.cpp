/*
 * Paints the owner-drawn push button and tracks whether the mouse is over it. Each setter stores
 * its value and asks for a repaint. paintEvent turns the widget's down, enabled and focus state
 * into DrawState flags for PaintButton. PaintButton draws the caps, middle and glyph into a
 * transparent work image, copies that image onto the widget (shifted while pressed), then draws
 * the text, fires OnDrawButton and draws the focus marks in button-local coordinates. The enter
 * and leave events set mouseOver_, which PaintText reads to choose the mouse-over text colour.
 */
#include "widgets/zib_cards_button.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "common/qt_rect.h"
#include "widgets/alt_keys.h"
#include "widgets/button_pictures.h"

namespace falbrin::widgets {

namespace {

// The colour's alpha is left at QColor's default, so the result is opaque.
QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

/// Draws a cap into its place: stretched, or at a free height smoothly resampled when asked.
void DrawCap(QPainter& work, const QImage& cap, const Rect& place, bool resample) {
    // A missing cap picture or an empty place draws nothing, so a button too narrow for its caps
    // still paints without failing.
    if (cap.isNull() || place.width() <= 0 || place.height() <= 0) {
        return;
    }
    // When resampling, the picture is scaled to the exact size first and drawn unscaled at the
    // place's corner; otherwise drawImage into a QRect stretches the cap to fit.
    if (resample) {
        work.drawImage(place.left, place.top, ScaleSmooth(cap, place.width(), place.height()));
    } else {
        work.drawImage(ToQRect(place), cap);
    }
}

}  // namespace

TZibCardsButton::TZibCardsButton(QWidget* parent) : QPushButton(parent) {
    resize(kDefaultButtonWidth, kDefaultButtonHeight);
    // The background is not filled, so the parent shows through where the work picture stays
    // transparent.
    setAutoFillBackground(false);
}

TZibCardsButton::TZibCardsButton(const QString& text, QWidget* parent) : TZibCardsButton(parent) {
    setText(text);
}

void TZibCardsButton::SetColorSB(TColorSB style) {
    // Setting the same style again does not repaint.
    if (style != colorSB_) {
        colorSB_ = style;
        update();
    }
}

void TZibCardsButton::SetColorMouse(const QColor& colour) {
    colorMouse_ = colour;
    update();
}

void TZibCardsButton::SetLightFont(bool on) {
    lightFont_ = on;
    update();
}

void TZibCardsButton::SetGrayDis(bool on) {
    grayDis_ = on;
    update();
}

void TZibCardsButton::SetHeightSB(THeightSB height) {
    const bool changed = height != heightSB_;
    heightSB_ = height;
    // The height is reapplied even when the class is unchanged, so a button whose height was
    // altered elsewhere goes back to HeightOf(height); only a change of class asks for a repaint
    // here.
    resize(width(), HeightOf(height));
    if (changed) {
        update();
    }
}

void TZibCardsButton::SetKLightSB(int percent) {
    // Out-of-range input is clamped rather than rejected: 150 becomes kFullLightening and -5
    // becomes 0. Only a changed value repaints.
    const int p = std::clamp(percent, 0, kFullLightening);
    if (p != kLightSB_) {
        kLightSB_ = p;
        update();
    }
}

void TZibCardsButton::SetKontur(bool on) {
    kontur_ = on;
    update();
}

void TZibCardsButton::SetSmooth(bool on) {
    smooth_ = on;
    update();
}

void TZibCardsButton::SetNata(bool on) {
    nata_ = on;
    update();
}

void TZibCardsButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    // A glyph that has alpha is kept as it is. Otherwise a mask is built from the pixels whose
    // colour matches the bottom-left pixel, (0, height - 1).
    if (!glyph_.isNull() && !glyph_.hasAlphaChannel()) {
        const QImage image = glyph_.toImage();
        const QRgb transparent = image.pixel(0, image.height() - 1);
        glyph_.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent)));
    }
    update();
}

void TZibCardsButton::SetLayout(GlyphLayout layout) {
    layout_ = layout;
    update();
}

void TZibCardsButton::SetMargin(int margin) {
    margin_ = margin;
    update();
}

QSize TZibCardsButton::sizeHint() const {
    // Returns the current size rather than QPushButton's text-based hint, so layouts keep the size
    // set by resize and SetHeightSB.
    return size();
}

void TZibCardsButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The flags combine; for example, a pressed button that has focus gives 1 | 4 = 5.
    int state = 0;
    if (isDown()) {
        state |= Selected;
    }
    if (!isEnabled()) {
        state |= Disabled;
    }
    if (hasFocus()) {
        state |= Focused;
    }
    PaintButton(painter, rect(), state);
}

void TZibCardsButton::PaintButton(QPainter& painter, const QRect& rect, int state) {
    const int w = rect.width();
    const int h = rect.height();
    const bool pressed = (state & Selected) != 0;
    // A zero-sized rect returns before any zero-sized image is made.
    if (w <= 0 || h <= 0) {
        return;
    }
    // 1. Size class and cap width follow from the height (PaintBar and the geometry functions).
    // 2. A transparent work picture of the button's size; what lies under the button shows
    //    through wherever the bar leaves it clear.
    QImage work(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before the caps are drawn over
    // it.
    work.fill(Qt::transparent);
    {
        // The inner scope ends workPainter before work is drawn below; the image must not be drawn
        // while a painter is still active on it.
        QPainter workPainter(&work);
        // 3.-5. Caps and middle.
        PaintBar(workPainter, w, h);
        // 6. The glyph.
        if (!glyph_.isNull()) {
            const Point at = GlyphPosition(w, h, glyph_.width(), glyph_.height(), layout_);
            workPainter.drawPixmap(at.x, at.y, glyph_);
        }
    }
    // 7. The work picture goes onto the button, one pixel right and down while pressed.
    const int o = pressed ? kPressedOffset : 0;
    painter.drawImage(rect.left() + o, rect.top() + o, work);
    // Translating to the rect's corner lets the text, the handlers and the focus code use 0..w and
    // 0..h; restore undoes the translation for the caller.
    painter.save();
    painter.translate(rect.topLeft());
    // 8. The text.
    PaintText(painter, w, h, state);
    // 9. The handlers may draw on top.
    emit OnDrawButton(this, &painter, QRect(0, 0, w, h), state);
    // 10. The focus marks.
    if ((state & Focused) != 0 && kontur_) {
        PaintFocus(painter, w, h, pressed);
    }
    painter.restore();
}

void TZibCardsButton::PaintBar(QPainter& work, int w, int h) {
    const int sizeClass = SizeClass(h);
    const ButtonPictures& pictures = ButtonPicturesFor(colorSB_, nata_, kLightSB_, PictureGroup(h));
    // Smooth resampling is used only when SizeClass gives 0 and Smooth is on; every other height
    // class stretches the caps.
    const bool resample = sizeClass == 0 && smooth_;
    // 3. Left cap.
    DrawCap(work, pictures.left, ButtonPartRect(ButtonPart::LeftCap, w, h), resample);
    // 4. Right cap.
    DrawCap(work, pictures.right, ButtonPartRect(ButtonPart::RightCap, w, h), resample);
    // 5. Middle: the gradient lines at the standard heights, else the middle picture stretched.
    if (MiddleUsesGradient(h, nata_, colorSB_ == TColorSB::DCards)) {
        const Span span = GradientSpan(w, h);
        const auto lines = MiddleGradient(sizeClass);
        // One colour is drawn per pixel row, from lines[i - 1] into row i - 1, so rows 0..h-2 are
        // filled and the last row is left clear. For h = 30, rows 0..28 are filled. An empty span
        // stops the loop at once. The return skips the middle picture.
        for (int i = 1; i <= h - 1 && span.right > span.left; ++i) {
            const Colour c =
                Recolour(lines[i - 1], colorSB_, nata_, kLightSB_, RecolourTarget::GradientLine);
            work.fillRect(QRect(span.left, i - 1, span.right - span.left, 1), ToQColor(c));
        }
        return;
    }
    const QRect middle = ToQRect(ButtonPartRect(ButtonPart::Middle, w, h));
    // The stretched middle is skipped when its picture is missing or its rect is invalid.
    if (!pictures.middle.isNull() && middle.isValid()) {
        work.drawImage(middle, pictures.middle);
    }
}

void TZibCardsButton::PaintText(QPainter& painter, int w, int h, int state) {
    // A missing glyph counts as width 0, so the text is placed as if there were no glyph.
    const TextPlacement place = PlaceText(w, h, (state & Selected) != 0, nata_, margin_, layout_,
                                          glyph_.isNull() ? 0 : glyph_.width());
    // The mouse colour needs both LightFont and the mouse over the button. A disabled button with
    // GrayDis then overrides either colour with silver.
    QColor colour = lightFont_ && mouseOver_ ? colorMouse_ : palette().color(QPalette::ButtonText);
    if ((state & Disabled) != 0 && grayDis_) {
        colour = ToQColor(kSilver);
    }
    painter.setPen(colour);
    painter.setFont(font());
    const int align = (place.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter |
                      Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Other '&' stay as they are drawn; while Alt is held, the Alt letter is underlined.
    QString shown = text();
    // Inserting '&' before the Alt letter makes drawText underline that letter, because of
    // TextShowMnemonic. This happens only while Alt keys are shown and the button has an Alt
    // letter (index >= 0).
    if (AltKeysShown()) {
        if (const int index = AltKeyIndex(this); index >= 0) {
            shown.insert(index, QLatin1Char('&'));
        }
    }
    painter.drawText(ToQRect(place.rect), align, shown);
}

void TZibCardsButton::PaintFocus(QPainter& painter, int w, int h, bool pressed) {
    if (!nata_) {
        // An unfilled rounded rectangle; the outline runs on the rectangle's inner pixels.
        const FocusContour contour = FocusContourRect(w, h, pressed);
        // Pen width 0 is Qt's cosmetic one-pixel pen. Shrinking the rect by one pixel on the right
        // and bottom keeps the outline inside the contour rect. The corner radius is half of
        // contour.corner, for example 8 gives 4.0.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ToQColor(FocusContourColour(colorSB_)), 0));
        painter.setBrush(Qt::NoBrush);
        const QRect r = ToQRect(contour.rect).adjusted(0, 0, -1, -1);
        painter.drawRoundedRect(r, contour.corner / 2.0, contour.corner / 2.0);
        return;
    }
    // In the Nata look, focus is shown as two filled, antialiased dots without outlines.
    const FocusDots dots = FocusDotRects(w, h, pressed);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(FocusDotColour(colorSB_)));
    painter.drawEllipse(ToQRect(dots.left));
    painter.drawEllipse(ToQRect(dots.right));
}

void TZibCardsButton::enterEvent(QEnterEvent* event) {
    // The base handler runs first, then the state is set and a repaint is asked for, and the
    // signal comes last, so handlers already see MouseOver() as true.
    QPushButton::enterEvent(event);
    mouseOver_ = true;
    update();
    emit OnMouseEnter();
}

void TZibCardsButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    mouseOver_ = false;
    update();
    emit OnMouseLeave();
}

void TZibCardsButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click counts as a click of its own.
    mousePressEvent(event);
}

void TZibCardsButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // These changes alter what PaintText reads (the enabled state, font() and palette()), so the
    // button repaints.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange) {
        update();
    }
}

}  // namespace falbrin::widgets
