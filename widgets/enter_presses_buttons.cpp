/*
 * Turns an unmodified Return or Enter key press on a focused, enabled, visible push button into
 * one click of that button through a single application-wide event filter, and consumes the key
 * press so nothing else handles it. InstallEnterPressesButtons installs the filter once and marks
 * the application with a property so later calls do nothing.
 */
#include "widgets/enter_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace falbrin::widgets {

namespace {

class EnterFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that the Enter key of the numeric keypad counts as
        // unmodified, like Return.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            modifiers != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled() ||
            !button->isVisible()) {
            return false;
        }
        // An auto-repeated press is still consumed but clicks nothing, so holding the key down
        // clicks only once.
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
};

}  // namespace

void InstallEnterPressesButtons() {
    static const char* const kInstalled = "falbrinEnterPressesButtons";
    QCoreApplication* app = QCoreApplication::instance();
    // The property set below makes every later call return here, so repeated calls never add a
    // second filter.
    if (app == nullptr || app->property(kInstalled).toBool()) {
        return;
    }
    app->setProperty(kInstalled, true);
    // The filter is parented to the application, which owns and deletes it.
    app->installEventFilter(new EnterFilter(app));
}

}  // namespace falbrin::widgets
