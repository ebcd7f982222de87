/*
 * Runs the waiting window through one wait. The constructor builds the texts, the animation, Ok,
 * Cancel and a one-second timer, and starts a server's wait at once. StartWaiting resets the
 * window for either side. PeerConnected swaps the buttons so that only Ok can end the wait. Ok and
 * FinishWaiting close the window as accepted. Cancel, Escape or the close box first ask the owner
 * to stop, then close the window. Each way out stops the timer and the animation.
 */
#include "windows/lan/wait_window.h"

#include "common/qt_text.h"

namespace falbrin::net {

namespace {

constexpr int kMargin = 16;
constexpr int kTextHeight = 15;
constexpr int kLabelHeight = 22;
constexpr int kLabelTop = 14;
constexpr int kButtonWidth = 100;
constexpr int kButtonGap = 20;
constexpr int kButtonBottomGap = 14;
/// The animation, shown small beside the texts.
constexpr int kAnimationWidth = 64;
constexpr int kAnimationHeight = 80;
/// The built-in animation that runs while the window waits.
constexpr char kWaitAnimation[] = "GifWait";

}  // namespace

TFormWait::TFormWait(widgets::DesignHost& host, Owner owner, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormWait, host, parent), owner_(std::move(owner)) {
    setWindowTitle(qText("Please, wait..."));
    QWidget* content = Content();
    Label1 = new QLabel(content);
    Label2 = new QLabel(qText("The second player was connected..."), content);
    Label3 = new QLabel(qText("The third player was connected..."), content);
    Label4 = new QLabel(qText("The fourth player was connected..."), content);
    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        label->setWordWrap(true);
    }
    RxGIFAnimator1 = new widgets::AnimatedPicture(content);
    RxGIFAnimator1->setScaledContents(true);
    Button1 = new widgets::TZibCardsButton(qText("Ok"), content);
    Button2 = new widgets::TZibCardsButton(qText("Cancel"), content);
    connect(Button1, &QPushButton::clicked, this, &TFormWait::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormWait::Button2Click);
    Timer1 = new QTimer(this);
    Timer1->setInterval(kWaitTimerMs);
    connect(Timer1, &QTimer::timeout, this, &TFormWait::Timer1Timer);
    // The window opens in the server's state, so a client's wait needs StartWaiting(false)
    // afterwards to get its own first line.
    StartWaiting(true);
}

void TFormWait::StartWaiting(bool server) {
    // Both flags are cleared so that a window used for a second wait does not report the sign-in
    // of the first.
    signInCompleted_ = false;
    cancelled_ = false;
    Label1->setText(server ? qText("Expectation of connection of other players...")
                           : qText("Expectation of game..."));
    for (QLabel* label : {Label2, Label3, Label4}) {
        label->hide();
    }
    // Ok stays off until PeerConnected. Until then Cancel is the only button that ends the wait.
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    RxGIFAnimator1->ShowAnimation(QLatin1String(kWaitAnimation), Host().settings().gifAnimation
                                                                     ? widgets::Playing::Looping
                                                                     : widgets::Playing::Still);
    Timer1->start();
}

void TFormWait::PeerConnected() {
    Label2->show();
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

void TFormWait::FinishWaiting() {
    signInCompleted_ = true;
    StopWaiting();
    accept();
}

void TFormWait::Button1Click() {
    FinishWaiting();
}

void TFormWait::Button2Click() {
    // The guard stops a direct call from cancelling once PeerConnected has disabled Cancel.
    if (!Button2->isEnabled()) {
        return;
    }
    cancelled_ = true;
    if (owner_.cancel) {
        owner_.cancel();
    }
    StopWaiting();
    // The base class's reject is what closes the window. Calling this class's own reject here
    // would loop back into Button2Click.
    QDialog::reject();
}

void TFormWait::reject() {
    // Escape and the window's close box cancel the wait as "Cancel" does, while it may; once the
    // client is in, the server's player must take him with "Ok".
    if (Button2->isEnabled()) {
        Button2Click();
    }
}

void TFormWait::Timer1Timer() {
    // Both tests are needed because an owner may leave connectionFailed empty. The new line stays
    // until StartWaiting sets Label1 again.
    if (owner_.connectionFailed && owner_.connectionFailed()) {
        Label1->setText(qText("There are no accessible games"));
    }
}

void TFormWait::StopWaiting() {
    Timer1->stop();
    RxGIFAnimator1->StopAnimation();
}

void TFormWait::ArrangeContent(widgets::Look /*look*/) {
    const int width = Content()->width();
    // The texts start to the right of the animation: 16 + 64 + 16 = 96 pixels from the left.
    const int textLeft = kMargin + kAnimationWidth + kMargin;
    const QFont font = RoleFont(widgets::FontRole::Small, kTextHeight, true);
    RxGIFAnimator1->setGeometry(kMargin, kLabelTop, kAnimationWidth, kAnimationHeight);
    int top = kLabelTop;
    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        label->setFont(font);
        label->setGeometry(textLeft, top, width - textLeft - kMargin, 2 * kLabelHeight);
        top += 2 * kLabelHeight;
        if (label == Label1) {
            continue;
        }
        // Label2 to Label4 all land on the same spot below Label1's two lines (14 + 44 = 58), one
        // over another. Only the label that is shown can be seen.
        label->move(textLeft, kLabelTop + 2 * kLabelHeight);
    }
    const int buttonTop = Content()->height() - Button1->height() - kButtonBottomGap;
    // Ok and Cancel are centred as a pair. For a content 400 pixels wide, (400 - 200 - 20) / 2 =
    // 90, so Ok sits at 90 and Cancel at 210.
    const int left = (width - 2 * kButtonWidth - kButtonGap) / 2;
    Button1->setGeometry(left, buttonTop, kButtonWidth, Button1->height());
    Button2->setGeometry(left + kButtonWidth + kButtonGap, buttonTop, kButtonWidth,
                         Button2->height());
}

}  // namespace falbrin::net
