#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::files {

// Every call opens, reads or writes, and closes within itself. Reading never creates a file.

// The whole file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> read_all(const QString& path);
// Up to `count` bytes from `offset` (fewer at the end of the file; empty past it), never asking
// for more than the file holds; nothing when the file is missing or cannot be read. A long read
// runs in parts on several processors.
std::optional<QByteArray> read_at(const QString& path, qint64 offset, qint64 count);
// Writes `bytes` at `offset` of a work file in place, creating it and extending it with zeros as
// needed; false when any of it could not be written. For files the suite itself maintains record
// by record (language files) or whose head alone it rewrites; a user's document is written with
// save_atomic instead.
bool write_at(const QString& path, qint64 offset, const QByteArray& bytes);

// Replaces a user's file through a temporary file and a rename, so a failed save never destroys
// the previous one: the rename happens only once every byte is on the disk (a full disk shows
// while writing or syncing, never after the previous file is gone). Returns 0, or the run-time
// error number of the failure: 52 for a blank or unusable name, 61 for a full disk, 70 when access
// is denied, 75 for any other failure.
int save_atomic(const QString& path, const QByteArray& bytes);

// Rewrites the head of a file whose first record alone the suite owns: a file no longer than
// `head` is replaced whole through save_atomic; a longer one keeps what follows without it being
// read, the head written in place where the file already has its room on the disk. Returns 0 or
// the run-time error number, as save_atomic.
int replace_head(const QString& path, const QByteArray& head);

// Tests make every following save fail with `error` (0 ends it), as a full disk or a folder
// without write permission would, also where the tests run with every permission.
void fail_saves_with(int error);

bool exists(const QString& path);
qint64 size(const QString& path); // -1 when missing
bool remove(const QString& path);
// Creates a folder; an existing folder or a failure is ignored.
void make_folder(const QString& path);

// File names (not paths) in `folder` matching any of the wildcard patterns ("*.pck"), hidden
// files left out, sorted by name without regard to case. Patterns match without regard to case too,
// as the user's files may come from a system that ignores it.
QStringList list(const QString& folder, const QStringList& patterns);
// The full path of the file in `folder` whose name equals `name` without regard to case, or an
// empty string. An exact match wins.
QString find_no_case(const QString& folder, const QString& name);

// Folder part of a path, with a trailing '/', and the name part.
QString folder_of(const QString& path);
QString name_of(const QString& path);

} // namespace platform::files
