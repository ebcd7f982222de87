// TZibCardsButton, the owner-drawn push button of every window: a rounded, shaded bar made of a
// left cap, a middle and a right cap, recoloured into one of eight colour styles and lightened by
// a percentage, with an optional glyph, a pressed offset, a mouse-over text colour and a focus
// contour (or two dots in the alternative look). The arithmetic lives in button_geometry.h and
// button_colours.h; this class paints and handles the mouse.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

#include "widgets/button_colours.h"
#include "widgets/button_geometry.h"

class QPainter;

namespace falbrin::widgets {

class TZibCardsButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(falbrin::widgets::TColorSB ColorSB READ ColorSB WRITE SetColorSB)
    Q_PROPERTY(QColor ColorMouse READ ColorMouse WRITE SetColorMouse)
    Q_PROPERTY(bool LightFont READ LightFont WRITE SetLightFont)
    Q_PROPERTY(bool GrayDis READ GrayDis WRITE SetGrayDis)
    Q_PROPERTY(falbrin::widgets::THeightSB HeightSB READ HeightSB WRITE SetHeightSB)
    Q_PROPERTY(int KLightSB READ KLightSB WRITE SetKLightSB)
    Q_PROPERTY(bool Kontur READ Kontur WRITE SetKontur)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
    Q_PROPERTY(bool Nata READ Nata WRITE SetNata)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(falbrin::widgets::GlyphLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)

  public:
    /// Drawing state flags handed to PaintButton and OnDrawButton.
    enum DrawState : int { Selected = 1, Disabled = 2, Focused = 4 };

    /// A button of 100 x 30 in the red style.
    explicit TZibCardsButton(QWidget* parent = nullptr);
    /// A button with a caption.
    TZibCardsButton(const QString& text, QWidget* parent = nullptr);

    TColorSB ColorSB() const { return colorSB_; }
    /// Sets the colour style; repaints when it changes.
    void SetColorSB(TColorSB style);
    QColor ColorMouse() const { return colorMouse_; }
    /// Text colour while the mouse is over the button (with LightFont).
    void SetColorMouse(const QColor& colour);
    bool LightFont() const { return lightFont_; }
    /// Mouse-over text in ColorMouse.
    void SetLightFont(bool on);
    bool GrayDis() const { return grayDis_; }
    /// A disabled button writes its text in silver.
    void SetGrayDis(bool on);
    THeightSB HeightSB() const { return heightSB_; }
    /// Sets the standard height and resizes the button to it.
    void SetHeightSB(THeightSB height);
    int KLightSB() const { return kLightSB_; }
    /// Lightening in percent, 0..100 (larger values count as 100); repaints when it changes.
    void SetKLightSB(int percent);
    bool Kontur() const { return kontur_; }
    /// Draw the focus contour (or dots).
    void SetKontur(bool on);
    bool Smooth() const { return smooth_; }
    /// Resample the caps smoothly at free heights instead of stretching them.
    void SetSmooth(bool on);
    bool Nata() const { return nata_; }
    /// The alternative look: "Q" pictures and focus dots.
    void SetNata(bool on);
    QPixmap Glyph() const { return glyph_; }
    /// The glyph; a picture without alpha becomes transparent where it has the colour of its
    /// bottom-left pixel.
    void SetGlyph(const QPixmap& glyph);
    GlyphLayout Layout() const { return layout_; }
    /// Glyph left of, right of or below the text.
    void SetLayout(GlyphLayout layout);
    int Margin() const { return margin_; }
    /// -1 centres the text; any other margin aligns it left beside the glyph.
    void SetMargin(int margin);
    /// True while the mouse is over the button.
    bool MouseOver() const { return mouseOver_; }

    /// Paints the button's picture, glyph, text and focus marks into rect for a DrawState.
    void PaintButton(QPainter& painter, const QRect& rect, int state);

    /// The button's own size.
    QSize sizeHint() const override;

  signals:
    /// Fired after the picture and the text are painted, before the focus marks.
    void OnDrawButton(falbrin::widgets::TZibCardsButton* control, QPainter* painter,
                      const QRect& rect, int state);
    /// Fired after the mouse-over state is set, and after it is cleared.
    void OnMouseEnter();
    void OnMouseLeave();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void PaintBar(QPainter& work, int w, int h);
    void PaintText(QPainter& painter, int w, int h, int state);
    void PaintFocus(QPainter& painter, int w, int h, bool pressed);

    TColorSB colorSB_ = TColorSB::DRed;
    QColor colorMouse_ = Qt::black;
    bool lightFont_ = false;
    bool grayDis_ = false;
    THeightSB heightSB_ = THeightSB::D30;
    int kLightSB_ = 0;
    bool kontur_ = true;
    bool smooth_ = true;
    bool nata_ = false;
    QPixmap glyph_;
    GlyphLayout layout_ = GlyphLayout::Left;
    int margin_ = kNoMargin;
    bool mouseOver_ = false;
};

}  // namespace falbrin::widgets
