#include "widgets/field_names.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <limits>

namespace falbrin::widgets {

namespace {

// A label may overhang its field by a few pixels and still stand beside it.
constexpr int kSlack = 4;

bool IsField(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) != nullptr) {
        // The line edit inside a spin box or combo box is named with its owner.
        return qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) == nullptr &&
               qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr;
    }
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr;
}

// How far the label stands from the field on its left or above it; max when it does neither.
int Distance(const QRect& label, const QRect& field) {
    const bool sideBySide =
        label.top() < field.bottom() + kSlack && label.bottom() > field.top() - kSlack;
    if (sideBySide && label.right() <= field.left() + kSlack) {
        return field.left() - label.right();
    }
    const bool stacked =
        label.left() < field.right() + kSlack && label.right() > field.left() - kSlack;
    if (stacked && label.bottom() <= field.top() + kSlack) {
        // A label above counts after any label on the left.
        return field.top() - label.bottom() + field.width();
    }
    return std::numeric_limits<int>::max();
}

}  // namespace

void NameFieldsFromLabels(QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const auto placeOf = [window](const QWidget* w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    for (QWidget* field : window->findChildren<QWidget*>()) {
        if (!IsField(field) || !field->accessibleName().isEmpty()) {
            continue;
        }
        const QRect place = placeOf(field);
        const QLabel* nearest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (const QLabel* label : labels) {
            if (label->buddy() == field) {
                nearest = nullptr;  // the buddy names it already
                break;
            }
            if (label->text().trimmed().isEmpty() ||
                label->parentWidget() != field->parentWidget()) {
                continue;
            }
            const int d = Distance(placeOf(label), place);
            if (d < best) {
                best = d;
                nearest = label;
            }
        }
        if (nearest != nullptr) {
            field->setAccessibleName(nearest->text().remove(QLatin1Char('&')).trimmed());
        }
    }
}

}  // namespace falbrin::widgets
