#include "program_name.h"

namespace common {

namespace {
QString& name_of_process() {
    static QString name;
    return name;
}
} // namespace

void set_program_name(const QString& name) {
    name_of_process() = name.trimmed();
}

QString program_name() {
    return name_of_process();
}

} // namespace common
