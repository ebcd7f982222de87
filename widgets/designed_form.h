// The base of every secondary window: a modal dialog that wears the look the settings choose
// (table/window_designs.h). It owns the title band `Image0`, the panel `Panel1` and the frame
// picture `Image1` of the grey looks, the purple pictures and the icon timer `Timer48`, and a
// content widget below the band where the window puts its own controls. DecorateWindow runs on
// every showing (and at once when the options window changes the design): it sizes the window,
// paints the band, recolours the buttons, labels and input boxes, sets fonts and cursors and
// starts the icon; then the window arranges its controls for the look (ArrangeContent).
#pragma once

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <optional>

#include "widgets/design_host.h"
#include "widgets/font_roles.h"
#include "widgets/graph_picture.h"
#include "widgets/window_designs.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {

/// Nominal heights of the window's own texts in the small font.
inline constexpr int kWindowTextHeight = 14;
inline constexpr int kButtonTextHeight = 15;
/// Inset of the frame picture `Image1` from the panel's edges.
inline constexpr int kFrameInset = 5;
/// Dynamic property of a label that opens something when clicked: it gets the hand cursor.
inline constexpr char kLinkProperty[] = "designLink";

class TDesignedForm : public QDialog {
    Q_OBJECT
  public:
    /// A window of the given row; the purple pictures are loaded now, and a graphics library
    /// that cannot be read switches the settings to the fallback design.
    TDesignedForm(DesignedWindow window, DesignHost& host, QWidget* parent = nullptr);

    /// Applies the look of the settings (every showing, and after a design change).
    void DecorateWindow();
    /// One tick of `Timer48`: the next frame of the purple icon.
    void AnimateDesignIcon();
    /// Reloads the title overlay in the current language.
    void ReloadTitleOverlay();

    /// The look of the last decoration.
    Look CurrentLook() const { return look_; }
    /// Where the band and the content lay in the last decoration.
    const DesignGeometry& Geometry() const { return geometry_; }
    /// The window's row of the table of looks.
    const WindowDesignRow& Row() const { return row_; }
    /// The widget below the band that holds the window's controls.
    QWidget* Content() const { return content_; }
    /// The frame the purple icon shows (0 before the first tick).
    int IconFrame() const { return iconFrame_; }
    /// True when the purple pictures were loaded at creation.
    bool HasPurplePictures() const { return purple_.has_value(); }
    /// The font of a role at a nominal height, from the settings.
    QFont RoleFont(FontRole role, int nominal, bool bold = false) const;
    /// Colour of the window's texts in the current look.
    QColor TextColour() const;
    /// Writes a label as a link of the current look: underlined, in the link colour.
    void StyleLink(QLabel* link, QFont font) const;

    QLabel* Image0;
    QFrame* Panel1;
    QWidget* Image1;
    QTimer* Timer48;

  protected:
    DesignHost& Host() const { return host_; }
    /// The client width; the row's unless the window's width follows its content.
    virtual int ClientWidth() const { return row_.clientWidth; }
    /// The client height of the look; the row's unless the window's content needs more.
    virtual int ClientHeight(int rowHeight) const { return rowHeight; }
    /// A default "Ok" button in the content that closes the window as accepted.
    TZibCardsButton* AddOkButton();
    /// Centres a control of this width at the foot of the content, gap pixels above its bottom.
    void PlaceAtFoot(QWidget* control, int width, int gap);
    /// Places and colours the window's own controls for the look; called at the end of every
    /// decoration, with Content() already sized.
    virtual void ArrangeContent(Look look);

    void showEvent(QShowEvent* event) override;
    /// A request of the window going out or coming in: the waiting cursor of the look.
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool PaintBand(QImage& band);
    void ApplyColoursFontsAndCursors();
    /// The look's waiting cursor while a request of the window is out, else its arrow.
    void ShowWaiting();

    DesignHost& host_;
    const WindowDesignRow& row_;
    std::optional<PurplePictures> purple_;
    Look look_ = Look::Aristocratic;
    DesignGeometry geometry_;
    QWidget* content_;
    int iconFrame_ = 0;
    QImage iconBitmap_;
};

}  // namespace falbrin::widgets
