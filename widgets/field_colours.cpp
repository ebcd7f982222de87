/*
 * Gives an input box a palette from either the purple design colours or the system palette. Active
 * and Inactive get the typing colours or, when read-only, the idle base, and Disabled always gets
 * the idle base with greyed text. ColourField applies this at once and keeps one ReadOnlyWatcher
 * child per box, found again by its object name. On each read-only change the watcher applies the
 * palette again with the purple flag of the latest call.
 */
#include "widgets/field_colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "common/qt_colour.h"
#include "widgets/window_designs.h"

namespace falbrin::widgets {

namespace {

// How much darker an idle purple field is than one that takes typing.
constexpr int kIdlePurpleDarker = 170;
constexpr const char* kWatcherName = "falbrin-field-colours";

void SetColours(QWidget* field, bool purple) {
    const QPalette system = QApplication::palette();
    const QColor base =
        purple ? ToQColor(kPurpleFieldColour) : system.color(QPalette::Active, QPalette::Base);
    const QColor text =
        purple ? ToQColor(kPurpleFieldText) : system.color(QPalette::Active, QPalette::Text);
    // darker(170) divides the brightness by 1.7, so a value of 200 becomes about 118; the greyed
    // purple text below uses lighter with the same factor, multiplying it by 1.7.
    const QColor idle =
        purple ? base.darker(kIdlePurpleDarker) : system.color(QPalette::Active, QPalette::Window);
    const QColor greyed =
        purple ? base.lighter(kIdlePurpleDarker) : system.color(QPalette::Disabled, QPalette::Text);
    // Every input box of the kit has the property; a combo box has none and is never read-only.
    const bool read_only = field->property("readOnly").toBool();
    QPalette palette = field->palette();
    // Only these two groups depend on the read-only state; Disabled gets the idle base and greyed
    // text below in every case.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, read_only ? idle : base);
        palette.setColor(group, QPalette::Text, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, idle);
    palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
    field->setPalette(palette);
}

// Colours a box again when it becomes read-only or editable.
class ReadOnlyWatcher : public QObject {
  public:
    // Parented to the box, so the watcher and its filter go away with the box.
    ReadOnlyWatcher(QWidget* field, bool purple) : QObject(field), purple_(purple) {
        setObjectName(kWatcherName);
        field->installEventFilter(this);
    }
    void SetPurple(bool purple) { purple_ = purple; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange) {
            SetColours(static_cast<QWidget*>(watched), purple_);
        }
        // Returns false so the box still handles the change itself after its colours are set.
        return false;
    }

  private:
    bool purple_;
};

}  // namespace

void ColourField(QWidget* field, bool purple) {
    SetColours(field, purple);
    // Looking up the named direct child lets a repeated call update the existing watcher instead
    // of stacking a second filter on the same box.
    if (auto* watcher =
            field->findChild<ReadOnlyWatcher*>(kWatcherName, Qt::FindDirectChildrenOnly)) {
        watcher->SetPurple(purple);
    } else {
        new ReadOnlyWatcher(field, purple);
    }
}

}  // namespace falbrin::widgets
