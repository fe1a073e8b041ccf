#pragma once

#include "formats/fabric_record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The fabric library of clothsmith without its windows: the program-wide state that the editor
// window and the new-fabric dialog share, and the fabric files of the folder "tejidos".
namespace clothsmith {

// The program folder, ending in '/'.
extern QString Program_Folder;
// The fabric shown in the editor's fields; the new-fabric dialog fills it with a fresh record.
extern formats::Fabric_Record Current_Fabric;
// The name of the fabric in the fields (a file name without ".tjk"), or the whole command line for
// a fabric named there; "" at start.
extern QString Current_Fabric_Name;
// The fabric chosen in the list: the name Save writes into and Delete deletes; "" at start.
extern QString Selected_Fabric_Name;
// True once an editing field has changed since the last open, save or creation.
extern bool Fabric_Modified;

// Everything back as at start (tests).
void reset_program_state();

// A fabric's lock flag when locked; 0 is free.
inline constexpr std::int16_t Locked = -1;

// The components of a stored colour (R + 256 G + 65536 B), each 0 to 255, and back.
int Red_Of(std::int32_t colour);
int Green_Of(std::int32_t colour);
int Blue_Of(std::int32_t colour);
std::int32_t Colour_Of(int red, int green, int blue);

// The fabric folder, Program_Folder + "tejidos/".
QString Fabric_Folder();
// The names of the fabrics: every "*.tjk" file of the folder less its last four characters, in
// file-name order without regard to case. A file called only ".tjk" names no fabric.
QStringList Fabric_Names();
// The file of fabric `name` (trimmed): the one whose name matches without regard to letter case
// (an exact match first), or to blanks around the name; when none matches, the path a new fabric
// of that name gets. Empty for an empty name.
QString Fabric_Path(const QString& name);

// Record 1 of a fabric file, or nothing when the file is missing or too short to hold it. Reading
// never creates the file.
std::optional<formats::Fabric_Record> Read_Fabric_File(const QString& path);
// Writes `fabric` as record 1 of the file at `path`, through a temporary file, keeping whatever an
// existing file holds after record 1. Returns 0 or the run-time error number of the failure; a
// failed write leaves the previous file as it was.
int Write_Fabric_File(const QString& path, const formats::Fabric_Record& fabric);
// The lock test of a fabric file: true exactly when its lock flag is -1. A missing or damaged file
// is not locked.
bool Fabric_File_Locked(const QString& path);

// The day as the fabric record stores it: days since 30 December 1899.
double Record_Date(const QDate& day);
// The record a new fabric starts with: its name, white, every number 0, free, created `today`.
formats::Fabric_Record Fresh_Fabric(const QString& name, const QDate& today);

// Why a name for a new fabric is refused, in the order the dialog tests it.
enum class Name_Refusal { None, Empty, Slash, Backslash, Question, Exists };
// The name as the dialog takes it: trimmed of blanks and in upper case.
QString New_Fabric_Name(const QString& typed);
// Tests a name taken by New_Fabric_Name against the fabric files listed when the dialog opened
// (file names with their extension).
Name_Refusal Check_New_Fabric_Name(const QString& name, const QStringList& fabric_files);

// Notes are stored with Windows line breaks (CR LF) and edited with plain ones.
QString Notes_For_Editing(const QString& stored);
QString Notes_For_Record(const QString& edited);

} // namespace clothsmith
