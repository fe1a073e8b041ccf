#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace platform::testing {

// A fresh installation for one test: its own program folder (with the data folders of the suite
// not yet created), settings store, user data folder and lock folder, scripted dialogs and a
// program starter that records instead of starting. Everything is put back when it ends.
class Test_Environment {
public:
    Test_Environment();
    ~Test_Environment();
    Test_Environment(const Test_Environment&) = delete;
    Test_Environment& operator=(const Test_Environment&) = delete;

    // The program folder, ending in '/'.
    QString folder() const;
    QString path(const QString& relative) const { return folder() + relative; }
    // The temporary root holding the program folder, settings and data folders.
    QString root() const;

    // Copies the language files the build ships (bin/doruva) into this program folder.
    void install_languages() const;
    // Copies the colour cards and fabrics the suite ships, as the build made them, into this
    // program folder's "paletas" and "tejidos". A test that calls it depends on the build target
    // shipped_catalogues.
    void install_catalogues() const;

    Scripted_Dialogs dialogs;

    struct Started {
        QString program_path;
        QString command_line;
    };
    std::vector<Started> started;
    bool start_succeeds = true;

private:
    QTemporaryDir dir_;
};

// Writes `bytes` to a file, creating its folder: fixtures for readers.
void write_file(const QString& path, const QByteArray& bytes);

// Far more than any machine's memory, so a reader that takes such a file whole fails at once
// instead of slowly: a fixture for the readers that must read no more than their format holds.
inline constexpr qint64 Huge_File_Size = qint64{1} << 41; // 2 TiB
// A file of `size` bytes that takes no room on the disk: `head` at its start, `tail` at its end,
// holes between them.
void write_sparse_file(const QString& path, const QByteArray& head, qint64 size,
                       const QByteArray& tail = {});

} // namespace platform::testing
