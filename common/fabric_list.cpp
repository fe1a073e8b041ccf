#include "common/fabric_list.h"

#include "common/tejidos.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"

#include <QFileInfo>
#include <QItemSelectionModel>

namespace common {

namespace {

const QString Section = QStringLiteral("Configuracion");
const QString Key = QStringLiteral("Tejido");

QString match_key(const QString& name) {
    return platform::trim_blanks(name).toUpper();
}

} // namespace

QString stored_fabric() {
    return platform::settings::get(platform::settings::Application, Section, Key);
}

void store_fabric(const QString& name) {
    platform::settings::save(platform::settings::Application, Section, Key, name);
}

int find_fabric(const QStringList& names, const QString& stored) {
    const QString wanted = match_key(stored);
    if (wanted.isEmpty()) return 0;
    int found = 0;
    for (int i = 0; i < names.size(); ++i)
        if (match_key(names[i]) == wanted) found = i + 1;
    return found;
}

QColor fabric_colour(std::int32_t Color) {
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

Fabric_List::Fabric_List(Tejidos& tejidos, QWidget* parent)
    : QListWidget(parent), tejidos_(tejidos) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Selection, not the current row: a list taking the focus makes its first entry current
    // without selecting it, and that is no choice of the user's.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (!filling_ && rows.size() == 1) selected(rows.front().row());
    });
}

int Fabric_List::Fill() {
    filling_ = true;
    clear();
    fabric_index_ = -1;
    QStringList names;
    const int count = tejidos_.Cantidad();
    for (int i = 1; i <= count; ++i) {
        QString shown;
        if (tejidos_.Lee(i)) {
            names.push_back(tejidos_.Nombre());
            shown = names.back();
        } else {
            // The entry must still stand for position i; its file name is all there is to show.
            names.push_back(QString());
            const QStringList& files = tejidos_.files();
            if (i - 1 < files.size()) shown = QFileInfo(files[i - 1]).completeBaseName();
        }
        if (names_ == Names::Upper_Case) shown = match_key(shown);
        addItem(shown);
    }
    setCurrentRow(-1);
    filling_ = false;
    return find_fabric(names, stored_fabric());
}

void Fabric_List::Select(int index) {
    if (index < 0 || index >= count()) return;
    if (item(index)->isSelected())
        selected(index);
    else
        setCurrentRow(index); // selects it: selected() runs from selectionChanged
}

void Fabric_List::selected(int index) {
    fabric_index_ = index;
    // A file that cannot be read leaves the fabric read before; its name is not stored for it.
    if (tejidos_.Lee(index + 1) && stores_choice_) store_fabric(tejidos_.Nombre());
    Q_EMIT Fabric_Selected(index);
}

} // namespace common
