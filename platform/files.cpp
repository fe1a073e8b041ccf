#include "files.h"

#include "call_error.h"
#include "parallel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace platform::files {

std::optional<QByteArray> read_all(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

namespace {

// A read this long goes in parts, one a processor: copying a file the system holds in memory is
// bound by one processor's speed, and a design of a million cells takes several megabytes.
constexpr qint64 Bytes_For_Parallel_Read = qint64(4) << 20;
constexpr int Most_Read_Parts = 8;

// `count` bytes from `offset` of the open `file`, all parts from the one handle, so that the file
// cannot be swapped for another between them; nothing when any part comes short or fails, as when
// the file shrinks meanwhile.
std::optional<QByteArray> read_in_parts(const QFile& file, qint64 offset, qint64 count) {
    const int parts = parallel_parts(Most_Read_Parts);
    const int handle = file.handle();
    if (parts < 2 || handle < 0) return std::nullopt;
    QByteArray bytes(count, Qt::Uninitialized);
    char* const into = bytes.data();
    std::atomic<int> whole{0}; // the parts that read all of their stretch
    run_parts(parts, [&](int part) {
        const qint64 from = count * part / parts, to = count * (part + 1) / parts;
        for (qint64 at = from; at < to;) {
            const ssize_t n = ::pread(handle, into + at, static_cast<std::size_t>(to - at),
                                      static_cast<off_t>(offset + at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            at += n;
        }
        whole.fetch_add(1, std::memory_order_relaxed);
    });
    if (whole.load() != parts) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> read_at(const QString& path, qint64 offset, qint64 count) {
    if (path.isEmpty() || offset < 0 || count < 0) return std::nullopt;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (offset >= file.size()) return QByteArray();
    const qint64 held = std::min(count, file.size() - offset);
    if (held >= Bytes_For_Parallel_Read)
        if (std::optional<QByteArray> bytes = read_in_parts(file, offset, held)) return bytes;
    // One read, also where the parts failed: its own result says what the file now holds.
    if (!file.seek(offset)) return std::nullopt;
    QByteArray bytes = file.read(held);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool write_at(const QString& path, qint64 offset, const QByteArray& bytes) {
    if (path.isEmpty() || offset < 0) return false;
    QFile file(path);
    // Unbuffered, so that a write the disk refuses fails here rather than in a close nobody checks.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
    if (file.size() < offset && !file.resize(offset)) return false;
    if (!file.seek(offset)) return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

namespace {
int error_number(QFileDevice::FileError error, const QString& path) {
    switch (error) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::PermissionsError:
        return Error_Permission_Denied;
    case QFileDevice::ResourceError:
        return Error_Disk_Full;
    case QFileDevice::OpenError:
        return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? Error_Permission_Denied
                                                                 : Error_Path_Access;
    default:
        return Error_Path_Access;
    }
}
} // namespace

namespace {
int& injected_failure() {
    static int error = 0;
    return error;
}
} // namespace

int replace_head(const QString& path, const QByteArray& head) {
    if (size(path) <= head.size()) return save_atomic(path, head);
    if (const int injected = injected_failure()) return injected;
    return write_at(path, 0, head) ? 0 : Error_Path_Access;
}

void fail_saves_with(int error) {
    injected_failure() = error;
}

int save_atomic(const QString& path, const QByteArray& bytes) {
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir()) return Error_Bad_File_Name;
    if (injected_failure() != 0) return injected_failure();
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the temporary file at once and its failure is seen
    // here: Qt's commit() flushes a buffered rest without looking at the result and would rename
    // a cut file over the previous one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int e = error_number(file.error(), path);
        return e == Error_Path_Access ? Error_Bad_File_Name : e;
    }
    const auto failed = [&](int error) {
        file.cancelWriting();
        return error != 0 ? error : Error_Path_Access;
    };
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(error_number(file.error(), path));
    // A file system may only report the lack of room once the data goes to the disk.
    if (::fsync(file.handle()) != 0)
        return failed(errno == ENOSPC || errno == EDQUOT ? Error_Disk_Full : Error_Path_Access);
    if (!file.commit()) {
        const int e = error_number(file.error(), path);
        return e ? e : Error_Path_Access;
    }
    return 0;
}

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

qint64 size(const QString& path) {
    QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

bool remove(const QString& path) {
    return !path.isEmpty() && QFile::remove(path);
}

void make_folder(const QString& path) {
    if (!path.isEmpty()) QDir().mkpath(path);
}

QStringList list(const QString& folder, const QStringList& patterns) {
    QDir dir(folder);
    if (!dir.exists()) return {};
    dir.setNameFilters(patterns);
    // Hidden files (a name beginning with a dot) are no one's to offer.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::NoSort);
    QStringList names = dir.entryList();
    // QDir's name filters ignore case on every platform; the order is ours to fix.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QString find_no_case(const QString& folder, const QString& name) {
    if (name.isEmpty()) return {};
    QDir dir(folder);
    if (dir.exists(name) && QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return {};
}

QString folder_of(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString name_of(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace platform::files
