#pragma once

#include "card_library/card_editor.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chartsmith {

// Why a name typed for a new card is refused: the message and its title.
struct Name_Refusal {
    QString text;
    QString title;
};

// The checks of the new-card dialog, in order: an empty name (once trimmed), a '/', a '\', a
// '?', and a name that another card already has (`existing`, compared trimmed and in upper case).
std::optional<Name_Refusal> check_new_card_name(const QString& typed, const QStringList& existing,
                                                const cards::Texts& text);

} // namespace chartsmith
