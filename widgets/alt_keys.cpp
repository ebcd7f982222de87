/*
 * Lets Alt+letter click owner-drawn buttons. One application-wide filter handles key events at the
 * focus widget: it tracks Alt and, on Alt+letter, clicks the matching button of that widget's
 * window. Letters are recomputed on every call from the window's visible buttons in findChildren
 * order, so they follow caption and visibility changes. The shared altShown flag tells buttons
 * whether to underline.
 */
#include "widgets/alt_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>

#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {

namespace {

// Changes only on an Alt press or release seen at the focus widget.
bool altShown = false;

// The buttons that share the letters: the visible owner-drawn buttons of the button's window.
QList<TZibCardsButton*> ButtonsOf(const QWidget* window) {
    QList<TZibCardsButton*> buttons;
    for (TZibCardsButton* b : window->findChildren<TZibCardsButton*>()) {
        // The window check drops buttons that belong to another window below this one.
        if (b->isVisibleTo(window) && b->window() == window) {
            buttons.push_back(b);
        }
    }
    return buttons;
}

// The letter of each button, in order: the first letter of its caption not taken before.
int LetterIndex(const QList<TZibCardsButton*>& buttons, const QAbstractButton* button) {
    // Letters are compared upper-cased. Example: captions "Open" then "other" get O at 0 and T at
    // 1. A caption with no free letter gets -1 and takes nothing.
    QSet<QChar> taken;
    for (const TZibCardsButton* b : buttons) {
        const QString caption = b->text();
        int index = -1;
        for (int i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toUpper();
            if (caption[i].isLetter() && !taken.contains(letter)) {
                taken.insert(letter);
                index = i;
                break;
            }
        }
        if (b == button) {
            return index;
        }
    }
    return -1;
}

void RepaintButtons(QWidget* window) {
    if (window != nullptr) {
        for (TZibCardsButton* b : ButtonsOf(window)) {
            b->update();
        }
    }
}

class AltFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        // A key event reaches the focus widget first and then its parents: one look is enough.
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || target != QApplication::focusWidget()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            // Buttons are repainted only when the state flips, so an auto-repeated Alt press
            // repaints nothing; Alt itself is never consumed.
            const bool shown = event->type() == QEvent::KeyPress;
            if (shown != altShown) {
                altShown = shown;
                RepaintButtons(target->window());
            }
            return false;
        }
        // Letters are characters; function and movement keys have codes beyond them.
        constexpr int kLastCharacterKey = 0xFFFF;
        // Only a fresh press with Alt alone counts: Ctrl+Alt, repeats and non-character keys pass
        // through.
        if (event->type() != QEvent::KeyPress || key->modifiers() != Qt::AltModifier ||
            key->isAutoRepeat() || key->key() > kLastCharacterKey) {
            return false;
        }
        const QChar pressed = QChar(key->key()).toUpper();
        for (TZibCardsButton* b : ButtonsOf(target->window())) {
            const int index = AltKeyIndex(b);
            // The first match wins; a disabled button still consumes the key.
            if (index >= 0 && b->text()[index].toUpper() == pressed) {
                if (b->isEnabled()) {
                    b->setFocus(Qt::ShortcutFocusReason);
                    b->click();
                }
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void InstallAltKeys() {
    static const char* const kInstalled = "falbrinAltKeys";
    QCoreApplication* app = QCoreApplication::instance();
    // The property keeps a second filter from being added; nothing is installed before the
    // application exists.
    if (app == nullptr || app->property(kInstalled).toBool()) {
        return;
    }
    app->setProperty(kInstalled, true);
    // The filter is parented to the application, which deletes it.
    app->installEventFilter(new AltFilter(app));
}

int AltKeyIndex(const QAbstractButton* button) {
    // Recomputed from the whole window, because another button's caption can shift this one's
    // letter.
    const QWidget* window = button->window();
    return LetterIndex(ButtonsOf(window), button);
}

bool AltKeysShown() {
    return altShown;
}

}  // namespace falbrin::widgets
