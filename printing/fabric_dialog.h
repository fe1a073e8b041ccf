#pragma once

#include "common/idioma.h"
#include "formats/design_header.h"

#include <QDialog>

class QLabel;
class QToolButton;

namespace common {
class Fabric_List;
class Tejidos;
} // namespace common

namespace printing {

// The fabric choice: the fabric files' names, the facts of the one clicked and the design's size
// in centimetres on it. Accepting gives the design that fabric (in memory only; nothing is
// saved); Esc closes without changing anything.
class Telar : public QDialog {
    Q_OBJECT
public:
    Telar(common::Tejidos& tejidos, formats::Design_Header& header, QWidget* parent = nullptr);

    // A click on the fabric at list position `index` (from 0).
    void List1_Click(int index);
    void Aceptar_Click();

    common::Fabric_List* List1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QWidget* Shape1;
    QToolButton* Aceptar;
    common::Idioma Idioma1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    common::Tejidos& tejidos_;
    formats::Design_Header& header_;
};

} // namespace printing
