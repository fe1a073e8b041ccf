/*
 * Turns a list's click and selection signals into one callback for user choices.
 */
#include "common/list_choice.h"

#include <QApplication>
#include <QListWidget>

namespace common {

void on_user_choice(QListWidget* list, std::function<void(QListWidgetItem*)> chosen) {
    QObject::connect(list, &QListWidget::itemClicked, list, chosen);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, chosen] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        // While a button is held the choice is left to itemClicked, otherwise one click would run
        // `chosen` twice.
        if (selected.size() == 1 && QApplication::mouseButtons() == Qt::NoButton)
            chosen(selected.front());
    });
}

} // namespace common
