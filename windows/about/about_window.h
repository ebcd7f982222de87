// The about window (caption "About"): the game's title picture in the interface language, the
// version, a few lines about the program, a link to the web site (opens the browser) and an
// e-mail link (opens the mail program; "Auto method failed." when it cannot).
#pragma once

#include <QLabel>
#include <QString>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

/// The version shown.
inline constexpr char kVersionText[] = "V 5.7f";
/// The program's web site and mail address.
inline constexpr char kSiteAddress[] = "https://www.example.org/falbrin";
inline constexpr char kMailAddress[] = "falbrin@example.org";
/// The title picture of the program's own resources: this name + the language suffix.
inline constexpr char kAboutTitlePicture[] = "AboutCap";

class TFormAbout : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window in the interface language.
    explicit TFormAbout(widgets::DesignHost& host, QWidget* parent = nullptr);

    QLabel* Image1Title;
    QLabel* LabelVersion;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* LabelSite;
    QLabel* LinkSite;
    QLabel* LabelMail;
    QLabel* LinkMail;
    widgets::TZibCardsButton* Button1;

    /// Click on the site: the browser opens it.
    void LinkSiteClick();
    /// Click on the address: the mail program opens; "Auto method failed." when it cannot.
    void LinkMailClick();

  protected:
    void ArrangeContent(widgets::Look look) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Opens the about window after the opening sound.
void OpenAboutWindow(widgets::DesignHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
