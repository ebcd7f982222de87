// Assistive technology (Qt Accessibility; AT-SPI on Linux) for controls that draw several things
// in one picture, such as a hand of cards or the cards on the table: the control becomes a group
// whose children are the drawn items, each with its name, role and place, and one of them may be
// the current item of a keyboard cursor; the control's own child widgets follow the items. Also the
// table's announcements: a line of text that a screen reader reads out when something happens that
// the player did not do himself.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace falbrin::widgets {

/// One drawn item: its name and its place in the control's coordinates.
struct AccessibleItem {
    QString name;
    QRect rect;
};

/// What the group of a control reports; read each time assistive technology asks.
struct AccessibleItemSource {
    QAccessible::Role itemRole = QAccessible::ListItem;
    std::function<std::vector<AccessibleItem>()> items;
    /// The index of the item under a keyboard cursor, -1 for none.
    std::function<int()> current;
};

/// Makes the control a group of the source's items, with the role given (set before assistive
/// technology first asks for the control).
void SetAccessibleItems(QWidget* control, QAccessible::Role role, AccessibleItemSource source);

/// Tells assistive technology that the keyboard cursor is on the item now.
void NotifyCurrentItem(QWidget* control, int index);

/// Tells assistive technology that the items of the control changed.
void NotifyItemsChanged(QWidget* control);

/// Reads a line out: the announcer's description becomes the text, and an alert is raised on
/// it (while assistive technology listens) and handed to the observer.
void Announce(QWidget* announcer, const QString& text);

/// Receives every line read out, whether or not assistive technology listens (a log, a test);
/// an empty function removes it.
using AnnouncementObserver = std::function<void(QWidget* announcer, const QString& text)>;
void SetAnnouncementObserver(AnnouncementObserver observer);

}  // namespace falbrin::widgets
