#pragma once

#include <QColor>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace common {

class Tejidos;

// The setting that remembers the fabric chosen last ("Configuracion", "Tejido"), shared by the
// designer, the print program and the picture import.
QString stored_fabric();
void store_fabric(const QString& name);

// Position (from 1) of the last name in `names` equal to `stored`, both trimmed and upper-cased;
// 0 when none is. A blank `stored` matches nothing, not even a fabric without a name.
int find_fabric(const QStringList& names, const QString& stored);

// A fabric's colour as the records keep it, R + 256 * G + 65536 * B.
QColor fabric_colour(std::int32_t Color);

// The fabric list of the dialogs that choose a fabric: one entry per fabric file of a Tejidos
// catalogue, in the catalogue's order, so that list position p is fabric p + 1. Selecting an
// entry, by the user or by Select, reads that fabric into the catalogue (its fields and Calcula
// then answer for it), stores its name as the setting "Tejido" when the host asks for it, and
// raises Fabric_Selected. A file that cannot be read leaves the catalogue on the fabric it held
// and stores nothing.
//
//     Fabric_List list(Tejidos);            // Tejidos: the window's catalogue, initialised
//     const int match = list.Fill();        // reads every fabric, selects none
//     connect(&list, &Fabric_List::Fabric_Selected, ...);
//     if (match) list.Select(match - 1);
class Fabric_List : public QListWidget {
    Q_OBJECT

public:
    enum class Names {
        As_Stored,  // the fabric's name as its record holds it, trimmed
        Upper_Case, // trimmed and upper-cased
    };

    explicit Fabric_List(Tejidos& tejidos, QWidget* parent = nullptr);

    void set_names(Names names) { names_ = names; }
    // Whether a selection stores the fabric's name as the setting "Tejido" (off by default).
    void set_stores_choice(bool stores) { stores_choice_ = stores; }

    // Empties the list, then reads every fabric of the catalogue and lists its name; a file that
    // cannot be read is listed under its file name, so positions still match the catalogue.
    // Returns the position (from 1) of the last fabric whose name matches the setting "Tejido",
    // 0 when none does. Nothing is selected and nothing is stored.
    int Fill();

    // Selects list position `index` (from 0) and runs the selection as a click does, also when it
    // was already selected. Outside the list nothing happens.
    void Select(int index);

    // The list position of the fabric selected last (from 0), -1 before any selection. (The
    // current row, which the list moves to its first entry when it takes the focus, says nothing.)
    int Fabric_Index() const { return fabric_index_; }

    Tejidos& tejidos() const { return tejidos_; }

Q_SIGNALS:
    // The catalogue now holds the fabric at `index` (from 0), and the setting names it.
    void Fabric_Selected(int index);

private:
    void selected(int index);

    Tejidos& tejidos_;
    Names names_ = Names::As_Stored;
    bool stores_choice_ = false;
    bool filling_ = false;
    int fabric_index_ = -1;
};

} // namespace common
