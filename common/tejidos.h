#pragma once

#include "formats/fabric_record.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace common {

// The fabric catalogue: the .tjk files of the folder "tejidos" under the program folder, listed
// by file name, read one at a time by position. The fields of the fabric read last are offered,
// and Calcula turns a number of stitches into centimetres on it. It has no face; a window keeps
// it as a plain member.
//
// Users list all fabrics by reading positions 1 to Cantidad() in turn:
//     Tejidos.Inicializa(platform::program::folder());
//     for (int i = 1, n = Tejidos.Cantidad(); i <= n; ++i)
//         if (Tejidos.Lee(i)) list->addItem(Tejidos.Nombre());
class Tejidos {
public:
    // Remembers the program folder (with its trailing '/'), creates "tejidos" under it (an
    // existing folder or a failure is ignored) and lists it.
    void Inicializa(const QString& Ruta0);
    // Lists the folder again.
    void Refresca();
    // The fabric folder, base folder + "tejidos/".
    QString Ruta() const;
    // Lists the folder again and returns the number of fabric files.
    std::int16_t Cantidad();
    // The length of `Puntadas` stitches on the fabric read last, in centimetres with two decimals
    // in the user's decimal separator; the literal "0,00" when there are no stitches or the
    // fabric has no count (none read yet, a new fabric, a damaged file).
    QString Calcula(int Puntadas) const;
    // Reads fabric `Numero` (counted from 1 in file-name order). False, with the fabric read
    // before kept, when the position is outside 1..Cantidad() or the file cannot be read whole.
    bool Lee(int Numero);

    QString Nombre() const { return fabric_.Nombre; }
    QString Fabricante() const { return fabric_.Fabricante; }
    QString Materia_prima() const { return fabric_.Materia_prima; }
    std::int32_t Puntos() const { return fabric_.Puntos; }
    std::int32_t Centimetros() const { return fabric_.Centimetros; }
    std::int32_t Color() const { return fabric_.Color; }
    std::int32_t Max_Ancho() const { return fabric_.Max_Ancho; }
    std::int32_t Max_Largo() const { return fabric_.Max_Largo; }
    QString Notas() const { return fabric_.Notas; }

    // The file names listed last, in order.
    const QStringList& files() const { return files_; }

private:
    QString base_;
    QStringList files_;
    formats::Fabric_Record fabric_;
};

} // namespace common
