/*
 * Gives controls that draw several items in one picture an accessible tree. A factory, installed
 * once, builds an ItemGroup for any widget registered in a static table of sources. The group
 * creates one ItemInterface per drawn item on demand. Every query reads the source's functions
 * afresh, so names, rects and the cursor follow the control's state. Events are raised only while
 * assistive technology is active, but the announcement observer is called regardless.
 */
#include "widgets/accessible_items.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace falbrin::widgets {

namespace {

AnnouncementObserver& Observer() {
    static AnnouncementObserver observer;
    return observer;
}

// Keyed by the control; SetAccessibleItems removes the entry when the control's destroyed signal
// fires.
QHash<QObject*, AccessibleItemSource>& Sources() {
    static QHash<QObject*, AccessibleItemSource> table;
    return table;
}

class ItemGroup;

// One drawn item; valid while the group holds that many items.
class ItemInterface : public QAccessibleInterface {
  public:
    // Holds no copy of the item; every answer is looked up again by index in the group's current
    // list.
    ItemInterface(ItemGroup* group, int index) : group_(group), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int index() const { return index_; }

  private:
    // The group deletes every interface it registered in its destructor.
    ItemGroup* group_;
    int index_;
};

class ItemGroup : public QAccessibleWidget {
  public:
    ItemGroup(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}
    ~ItemGroup() override {
        for (const QAccessible::Id id : children_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // Looked up on each call, so a source replaced by a later SetAccessibleItems takes effect at
    // once.
    const AccessibleItemSource* source() const {
        const auto found = Sources().constFind(object());
        return found == Sources().constEnd() ? nullptr : &found.value();
    }
    std::vector<AccessibleItem> items() const {
        const AccessibleItemSource* s = source();
        // No source or no items function means zero drawn items, and the group offers only its
        // child widgets.
        return s != nullptr && s->items ? s->items() : std::vector<AccessibleItem>{};
    }
    QWidget* control() const { return widget(); }
    int current() const {
        const AccessibleItemSource* s = source();
        return s != nullptr && s->current ? s->current() : -1;
    }

    // The drawn items come first; the control's own child widgets (the pages under a tab row)
    // follow them, so that assistive technology still reaches what is inside the control.
    int childCount() const override {
        // Example: 3 items and 2 child widgets give 5 children, with 0..2 drawn and 3..4 widgets.
        return static_cast<int>(items().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        const int drawn = static_cast<int>(items().size());
        // Widget children are shifted past the items: with 3 items, index 4 asks the widget for
        // its child 1.
        if (index >= drawn) {
            return QAccessibleWidget::child(index - drawn);
        }
        if (index < 0) {
            return nullptr;
        }
        // Interfaces are made lazily and kept. Asking for index 5 first registers 0..5, and each
        // index keeps its Id even after the item count shrinks.
        while (static_cast<int>(children_.size()) <= index) {
            auto* item =
                new ItemInterface(const_cast<ItemGroup*>(this), static_cast<int>(children_.size()));
            children_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An item answers with its own index only if it belongs to this group.
        if (const auto* item = dynamic_cast<const ItemInterface*>(child); item != nullptr) {
            return item->parent() == this ? item->index() : -1;
        }
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : static_cast<int>(items().size()) + widgetIndex;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates, but item rects are in the control's coordinates.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessibleItem> all = items();
        // Later items are drawn over earlier ones.
        for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)].rect.contains(at)) {
                return child(i);
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }
    // With current() at -1, child(-1) returns nullptr, so a focused control with no cursor has no
    // focus child.
    QAccessibleInterface* focusChild() const override {
        // The cursor's item, or a field inside the control that has the focus.
        return widget()->hasFocus() ? child(current()) : QAccessibleWidget::focusChild();
    }

  private:
    // This is mutable because the const child() fills it; Ids are indexed by item position.
    mutable std::vector<QAccessible::Id> children_;
};

bool ItemInterface::isValid() const {
    // An interface kept past a shrink reports invalid until the list grows again.
    return group_->isValid() && index_ < static_cast<int>(group_->items().size());
}

QWindow* ItemInterface::window() const {
    return group_->window();
}

QAccessibleInterface* ItemInterface::parent() const {
    return group_;
}

QString ItemInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) {
        return {};
    }
    const std::vector<AccessibleItem> all = group_->items();
    return index_ < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index_)].name
                                                 : QString();
}

QRect ItemInterface::rect() const {
    const std::vector<AccessibleItem> all = group_->items();
    if (index_ >= static_cast<int>(all.size())) {
        return {};
    }
    const QRect r = all[static_cast<std::size_t>(index_)].rect;
    // The item's top-left is mapped to screen coordinates; its size is unchanged.
    return QRect(group_->control()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::Role ItemInterface::role() const {
    const AccessibleItemSource* s = group_->source();
    return s != nullptr ? s->itemRole : QAccessible::ListItem;
}

QAccessible::State ItemInterface::state() const {
    QAccessible::State state;
    const QWidget* control = group_->control();
    state.invisible = !control->isVisible();
    if (group_->current() >= 0) {
        state.focusable = true;
        state.selectable = true;
        // Only the cursor's item is selected, and it is focused only while the control has the
        // keyboard focus.
        const bool current = group_->current() == index_;
        state.selected = current;
        state.focused = current && control->hasFocus();
    }
    return state;
}

// Returning nullptr for unregistered objects leaves them to Qt's other factories.
QAccessibleInterface* GroupFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    const auto found = Sources().constFind(object);
    if (control == nullptr || found == Sources().constEnd()) {
        return nullptr;
    }
    return new ItemGroup(control, static_cast<QAccessible::Role>(
                                      control->property("falbrinAccessibleRole").toInt()));
}

}  // namespace

void SetAccessibleItems(QWidget* control, QAccessible::Role role, AccessibleItemSource source) {
    // The factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(GroupFactory);
        return true;
    }();
    (void)installed;
    control->setProperty("falbrinAccessibleRole", static_cast<int>(role));
    Sources().insert(control, std::move(source));
    // The lambda uses the pointer only as a key and never dereferences it.
    QObject::connect(control, &QObject::destroyed, [control] { Sources().remove(control); });
}

void NotifyCurrentItem(QWidget* control, int index) {
    // Nothing is sent while no assistive technology listens, or when there is no cursor (-1).
    if (!QAccessible::isActive() || index < 0) {
        return;
    }
    QAccessibleEvent focus(control,
                           control->hasFocus() ? QAccessible::Focus : QAccessible::Selection);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

void NotifyItemsChanged(QWidget* control) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent changed(control, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void Announce(QWidget* announcer, const QString& text) {
    // The description is set even when assistive technology is off, so the text stays on the
    // widget.
    announcer->setAccessibleDescription(text);
    if (Observer()) {
        Observer()(announcer, text);
    }
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void SetAnnouncementObserver(AnnouncementObserver observer) {
    // An empty function makes the check in Announce false.
    Observer() = std::move(observer);
}

}  // namespace falbrin::widgets
