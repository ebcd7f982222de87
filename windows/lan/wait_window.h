// The waiting window `TFormWait` ("Please, wait..."), shown while a local-network game waits for
// the other copy: the server waits for a client to connect and send its handshake, the client for
// the server's answer. The server's player ends the wait with "Ok" once the client is in; the
// client's wait ends by itself when the server answers. "Cancel" stops listening or connecting.
// A one-second timer shows "There are no accessible games" once the client's attempt has failed.
// The window's background is the purple "GFormWait" of the graphics library; without the library
// it keeps plain colours.
#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>

#include "widgets/animated_picture.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::net {

/// The one-second tick of `Timer1`.
inline constexpr int kWaitTimerMs = 1000;

class TFormWait : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// What the window asks of its owner.
    struct Owner {
        /// True once the client's connection attempt has failed.
        std::function<bool()> connectionFailed;
        /// "Cancel": stop listening or connecting; the link goes back to Idle.
        std::function<void()> cancel;
    };

    TFormWait(widgets::DesignHost& host, Owner owner, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    widgets::AnimatedPicture* RxGIFAnimator1;
    widgets::TZibCardsButton* Button1;
    widgets::TZibCardsButton* Button2;
    QTimer* Timer1;

    /// Prepares the window for a wait: the server for a client, the client for the server.
    void StartWaiting(bool server);
    /// The server accepted the client's handshake: "The second player was connected...", Ok on,
    /// Cancel off.
    void PeerConnected();
    /// The client's wait is over (the server answered): the sign-in is complete, the window
    /// closes.
    void FinishWaiting();
    /// True once the wait ended with the sign-in complete (Ok, or the server's answer).
    bool signInCompleted() const { return signInCompleted_; }

    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    /// Escape and the close box: "Cancel" while it is enabled, nothing once the client is in.
    void reject() override;

  protected:
    void ArrangeContent(widgets::Look look) override;

  private:
    void StopWaiting();

    Owner owner_;
    bool signInCompleted_ = false;
    bool cancelled_ = false;
};

}  // namespace falbrin::net
