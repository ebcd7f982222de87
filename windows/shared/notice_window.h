// The notice window (caption "Attention"): short notices of up to three lines, each shown only
// when it is not empty; the first line is the message, the second adds detail, the third is a
// link that opens in the browser when clicked. The lines can be selected and copied. The window is
// as wide as its widest line needs (table/notice_width.h). It wears the colours of the look but no
// pictures, so that it can tell about a missing graphics library.
#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

/// Nominal height of the notice's text, and its left margin in pixels.
inline constexpr int kNoticeTextHeight = 16;
inline constexpr int kNoticeLeftMargin = 20;

class TFormNotice : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// A notice of up to three lines (empty ones are hidden), the third a link.
    TFormNotice(widgets::DesignHost& host, const QString& first, const QString& second = {},
                const QString& link = {}, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    widgets::TZibCardsButton* Button1;

    /// Click on the link: opens it.
    void Label3Click();

  protected:
    int ClientWidth() const override;
    void ArrangeContent(widgets::Look look) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QFont TextFont() const;
};

/// Shows a notice modally.
void ShowNotice(widgets::DesignHost& host, const QString& first, const QString& second = {},
                const QString& link = {}, QWidget* parent = nullptr);

/// Opens a web page with the host's opener. When no browser can be opened (the desktop's opener
/// then says so only on standard error) the user is told, with the address to copy; false then.
bool OpenWebPage(widgets::DesignHost& host, const QUrl& url);

/// The notice's two lines when no browser could be opened for an address.
QStringList NoBrowserNotice(const QUrl& url);

}  // namespace falbrin::records
