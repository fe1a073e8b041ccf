#include "card_record.h"

#include "platform/byte_io.h"
#include "platform/text_codec.h"

#include <algorithm>

namespace formats {

QByteArray encode_card_record(const Card_Record& record) {
    platform::Byte_Writer w(Card_Record_Size);
    w.u8(record.R).u8(record.G).u8(record.B);
    // The texts are held trimmed; trimming again keeps a stray blank from leading a code on disk.
    w.text(platform::trim_blanks(record.Codigo), Card_Code_Width);
    w.text(platform::trim_blanks(record.Nombre), Card_Name_Width);
    return w.take();
}

Card_Record decode_card_record(QByteArrayView bytes) {
    QByteArray whole =
        bytes.first(std::min<qsizetype>(bytes.size(), Card_Record_Size)).toByteArray();
    whole.append(Card_Record_Size - whole.size(), '\0');
    const platform::Byte_Reader r(whole);
    Card_Record record;
    record.R = r.u8(0);
    record.G = r.u8(1);
    record.B = r.u8(2);
    record.Codigo = r.text(3, Card_Code_Width);
    record.Nombre = r.text(3 + Card_Code_Width, Card_Name_Width);
    return record;
}

} // namespace formats
