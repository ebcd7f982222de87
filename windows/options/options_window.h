// The options window (caption "Options"): nine pages of controls for the settings record, the
// flag of the interface language, an animated picture and an OK button. Every control is set from
// the settings when the window is shown, and every change is stored in the settings and applied
// at once: in this window, and through OptionsHost in the main window. Closing (OK or Escape)
// does not write the settings file; the program writes it when it ends. The page that was open
// when the window closed is opened again the next time, during one run of the program.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QRadioButton>
#include <QSpinBox>
#include <array>
#include <vector>

#include "widgets/designed_form.h"
#include "widgets/page_control.h"
#include "widgets/zib_cards_button.h"
#include "windows/options/options_host.h"

namespace falbrin::records {

/// The narrowest the back list gets (it widens to its longest name).
inline constexpr int kBackListMinWidth = 130;

/// The pages, in their order.
enum class OptionsPage : int { General, Cards, Decks, Game, Fonts, BG, SaveGames, DLL, Design };
inline constexpr int kOptionsPages = 9;

/// The libraries of the download buttons of the DLL page: caption and file name.
struct DownloadButton {
    std::string_view caption;
    std::string_view fileName;
};
inline constexpr std::array<DownloadButton, 9> kLibraryDownloads{{
    {"ZibCards06A", "ZibCards06A.dll"},
    {"ZibCards06B", "ZibCards06B.dll"},
    {"ZibCards06C", "ZibCards06C.dll"},
    {"ZibBackG03", "ZibBackG03.dll"},
    {"ZibCalendar01", "ZibCalendar01.dll"},
    {"ZibRadio.rad", "ZibRadio.rad"},
    {"ZibRadio02", "ZibRadio02.dll"},
    {"ZibCVoice3", "ZibCVoice3.dll"},
    {"ZibCGraph01", "ZibCGraph1.dll"},
}};

class TFormOptions : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    explicit TFormOptions(OptionsHost& host, QWidget* parent = nullptr);

    /// Sets every control from the settings (on every showing).
    void LoadControls();
    /// Sets the captions, lists and page titles in the interface language (step 1 of
    /// ApplyLanguage, with DrawLanguageFlag).
    void ApplyLanguage();
    /// Draws the flag of the interface language into `ImFlag`.
    void DrawLanguageFlag();

    // Change handlers, named after their controls; each stores the value and applies it.
    void ListLanguageChange(int position);
    void ListWindowSizeChange(int position);
    void CheckMultiplayerClick();
    void CheckSoundClick();
    void CheckMusicClick();
    void CheckGifAnimationClick();
    void CheckFlyingCardsClick();
    void CheckCursorClick();
    void CheckNewButtonsClick();
    void ButtonSpeedClick();
    void ButtonPassportClick();
    void ListFacesChange(int position);
    void ListBacksChange(int position);
    void ModificationClick(int position);
    void CheckSevenBonusClick();
    void CheckShortGameClick();
    void ListFontSlotChange(int position);
    void ListFontNameChange(int position);
    void SpinScaleChange(int value);
    void ButtonDefaultFontsClick();
    void ListBackgroundChange(int position);
    void ListColourChange(int position);
    void CheckSaveGifClick();
    void CaptureAreaClick(int area);
    void SpinDelayChange(int value);
    /// Fetches a library; the sound tells how it went when it has ended. Pressed while a
    /// download runs, it does nothing.
    void DownloadClick(const DownloadButton& library);
    /// True while a library is being downloaded.
    bool Downloading() const { return downloading_; }
    void RadioListSourceClick(bool fromServer);
    void MenuDesignClick(int position);
    void TableDesignClick(int position);
    void AuxDesignClick(int position);
    void CheckSaluteButtonsClick();
    void CheckSaluteCardsClick();

    /// The page open during this run's last closing of the window.
    static int RememberedPage();

    widgets::PageControl* PageControl1;
    QLabel* ImFlag;
    QLabel* ImAnimation;
    widgets::TZibCardsButton* ButtonOk;

    // General.
    QComboBox* ListLanguage;
    QComboBox* ListWindowSize;
    QCheckBox* CheckMultiplayer;
    QGroupBox* GroupMultimedia;
    QCheckBox* CheckSound;
    QCheckBox* CheckMusic;
    QCheckBox* CheckGifAnimation;
    QCheckBox* CheckFlyingCards;
    QCheckBox* CheckCursor;
    QCheckBox* CheckNewButtons;
    widgets::TZibCardsButton* ButtonSpeed;
    widgets::TZibCardsButton* ButtonPassport;
    // Cards.
    QListWidget* ListFaces;
    QLabel* ImPreview;
    std::array<widgets::TZibCardsButton*, 3> ButtonsFacesDownload{};
    // Decks.
    QListWidget* ListBacks;
    QLabel* ImBack;
    QGroupBox* GroupModification;
    std::array<QRadioButton*, 3> RadioModification{};
    widgets::TZibCardsButton* ButtonBacksDownload;
    // Game.
    QGroupBox* GroupMinor;
    QCheckBox* CheckSevenBonus;
    QCheckBox* CheckShortGame;
    QGroupBox* GroupOpponent;
    QRadioButton* RadioClassic;
    QRadioButton* RadioStrong;
    // Fonts.
    QComboBox* ListFontSlot;
    QComboBox* ListFontName;
    QLabel* LabelScale;
    QSpinBox* SpinScale;
    widgets::TZibCardsButton* ButtonDefaultFonts;
    QLabel* LabelAttention;
    // BG.
    QGroupBox* GroupBackground;
    QListWidget* ListBackground;
    QListWidget* ListColour;
    // Save games.
    QCheckBox* CheckSaveGif;
    QRadioButton* RadioMainWindow;
    QRadioButton* RadioScreen;
    QLabel* LabelDelay;
    QSpinBox* SpinDelay;
    // DLL.
    std::vector<widgets::TZibCardsButton*> ButtonsDownload;
    QGroupBox* GroupRadioList;
    QRadioButton* RadioFromServer;
    QRadioButton* RadioFromDisk;
    // Design.
    QGroupBox* GroupMenuDesign;
    std::array<QRadioButton*, 2> RadioMenuDesign{};
    QGroupBox* GroupTableDesign;
    std::array<QRadioButton*, 2> RadioTableDesign{};
    QGroupBox* GroupAuxDesign;
    std::array<QRadioButton*, 4> RadioAuxDesign{};
    QGroupBox* GroupSalute;
    QCheckBox* CheckSaluteButtons;
    QCheckBox* CheckSaluteCards;

  protected:
    void ArrangeContent(widgets::Look look) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    OptionsHost& Options() const { return host_; }
    void Downloaded(bool stored);
    void BuildGeneralPage(QWidget* page);
    void BuildCardsPage(QWidget* page);
    void BuildDecksPage(QWidget* page);
    void BuildGamePage(QWidget* page);
    void BuildFontsPage(QWidget* page);
    void BuildBackgroundPage(QWidget* page);
    void BuildSaveGamesPage(QWidget* page);
    void BuildDllPage(QWidget* page);
    void BuildDesignPage(QWidget* page);
    widgets::TZibCardsButton* NewDownloadButton(QWidget* page, const DownloadButton& library);

    void TranslateGeneralPage();
    void TranslateCardsPages();
    void TranslateFontsPage();
    void TranslateTablePages();
    void TranslateDllPage();
    void TranslateDesignPage();

    void FillWindowSizes();
    void ShowSpeed();
    void ShowPreview();
    void ShowBack();
    void ShowBackModification();
    void ShowFontSlot();
    void ShowBackground();
    void ShowGifControls();
    void ShowDesigns();
    void LoadAnimation();
    void ApplyLook();
    void FitButtons();
    /// The graphics library check: true when "GIcon48Opt" can be read from "ZibCGraph1.dll";
    /// otherwise every design choice returns to its first entry and the missing file is shown.
    bool CheckGraphicsLibrary();
    void RedecorateOpenWindows();

    OptionsHost& host_;
    /// True while the controls are being set from the settings: the handlers store the values
    /// and apply nothing.
    bool loading_ = false;
    bool downloading_ = false;
    std::vector<int> offeredSizes_;
    int fontSlot_ = 0;
    QMovie animation_;
};

/// Switches every text to the language of the settings: the options window's captions, lists,
/// page titles and flag first when it is open, then the main window's texts through the host.
void ApplyLanguage(OptionsHost& host, TFormOptions* optionsOpen);

/// Opens the options window modally (the menu command "Options").
void ShowOptions(OptionsHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
