#include "cards/start_up.h"

#include "cards/program_state.h"
#include "cards/splash.h"
#include "common/program_name.h"
#include "platform/dialogs.h"

#include <memory>

namespace chartsmith {

namespace {

// The executable, also the name of its running-instance lock.
const QString Executable = QStringLiteral("chartsmith");

// The refusal of a second instance. The numbers every other program uses for it (123 to 125)
// hold the editor's tooltips and the black-colour message here.
constexpr int Already_Running = 144;
constexpr int Keep_Working = 145;
constexpr int Already_Running_Title = 146;

} // namespace

common::File_Type card_file_type() {
    return {.title = QStringLiteral("Carta de colores de Corvinda"),
            .extension = QStringLiteral(".cck"),
            .program = Executable,
            .flag_key = QStringLiteral("Reg_CCK"),
            .counter_key = {},
            .every = 10};
}

void Register_Card_Type() {
    common::register_file_type(card_file_type(), Program_Folder);
}

bool Main() {
    Program_Folder =
        common::start_program({common::Program_Cards, {QStringLiteral("paletas")}, {}});
    Register_Card_Type();

    auto splash = std::make_unique<inicio>();
    if (!common::claim_instance(Executable, common::Second_Instance::Silent)) {
        platform::message_box(splash->Idioma.Lee(Already_Running) + u'\n' +
                                  splash->Idioma.Lee(Keep_Working),
                              splash->Idioma.Lee(Already_Running_Title), platform::Icon::Critical,
                              platform::Buttons::Ok);
        return false;
    }
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash.release()->show();
    return true;
}

} // namespace chartsmith
