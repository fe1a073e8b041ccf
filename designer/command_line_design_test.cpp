/*
 * Runs a table of paths through the hand-over check against a made-up program folder; the check
 * compares path text, so none of these files has to exist.
 */
#include "designer/command_line_design.h"

#include "designer/program_state.h"

#include <gtest/gtest.h>

TEST(CommandLineDesign, OnlyTheImportsWorkFileIsTakenForItsHandOver) {
    // The trailing slash matters: "entorno" is appended directly.
    designer::Program_Folder = QStringLiteral("/opt/corvinda/");
    struct Case {
        const char* path;
        bool hand_over;
    };
    for (const Case& c :
         {Case{"/opt/corvinda/entorno/0", true}, Case{"/opt/corvinda/entorno/1965", true},
          Case{"/opt/corvinda/entorno/../entorno/731", true},
          Case{"/opt/corvinda/entorno/1966", false}, Case{"/opt/corvinda/entorno/731.cvd", false},
          Case{"/opt/corvinda/entorno/7a", false}, Case{"/opt/corvinda/entorno/", false},
          Case{"/opt/corvinda/trabajos/731", false}, Case{"/home/ana/entorno/731", false}}) {
        EXPECT_EQ(designer::Is_Import_Hand_Over(QString::fromLatin1(c.path)), c.hand_over)
            << c.path;
    }
    // Program_Folder outlives the test, so later tests would see it.
    designer::Program_Folder.clear();
}
