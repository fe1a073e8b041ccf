/*
 * Lets tests run a save that cannot finish writing and checks that it leaves the folder as it was.
 * Storage runs out in one of two ways: a small tmpfs mounted on the folder and filled up, or a
 * file size limit set in a forked child. save_when_full() ties the steps together: it records the
 * files, fills the device, runs the save and compares the files again. The save's own report is
 * returned for the test to judge.
 */
#include "full_device.h"

#include "platform/call_error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::testing {

namespace {

// Small enough that every save of the tests is cut by it, large enough for nothing else.
constexpr rlim_t File_Size_Limit = 64;
// Room for the largest previous file of a test (a frame, about 100 KiB) and its temporary copy.
const char* const Tmpfs_Options = "size=256k,mode=0755";
const QString Filler = QStringLiteral(".full-device-filler");

} // namespace

std::string limit_name(Device_Limit limit) {
    return limit == Device_Limit::File_Size ? "FileSizeLimit" : "FullTmpfs";
}

void PrintTo(Device_Limit limit, std::ostream* out) {
    *out << limit_name(limit);
}

// Failing to set up the tmpfs does not throw; the reason is kept in unavailable_, and mounted_
// stays false so that the destructor unmounts nothing.
Full_Device::Full_Device(Device_Limit limit, const QString& folder)
    : limit_(limit), folder_(QDir(folder).absolutePath()) {
    // The folder must exist before anything can be mounted on it.
    QDir().mkpath(folder_);
    if (limit_ != Device_Limit::Full_Tmpfs) return;
    if (::geteuid() != 0) {
        unavailable_ = QStringLiteral("a full tmpfs needs root to mount it; not running as root");
        return;
    }
    const QByteArray target = QFile::encodeName(folder_);
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, Tmpfs_Options) != 0) {
        unavailable_ = QStringLiteral("cannot mount a tmpfs on %1: %2")
                           .arg(folder_, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

Full_Device::~Full_Device() {
    // Detaches the mount even while something in it is still open.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

// The two limits fail differently: a full tmpfs gives ENOSPC, a write beyond the size limit EFBIG,
// so the expected error number differs too.
int Full_Device::error_number() const {
    return limit_ == Device_Limit::Full_Tmpfs ? Error_Disk_Full : Error_Path_Access;
}

void Full_Device::fill() {
    if (limit_ != Device_Limit::Full_Tmpfs) return;
    const QByteArray path = QFile::encodeName(folder_ + u'/' + Filler);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << "cannot create the filler";
    // Big steps first, then single bytes, so that even the last page is taken.
    static const char zeros[65536] = {};
    // Each step size repeats until a write fails or comes up short, then the next smaller one
    // takes what is left.
    for (const std::size_t step : {sizeof zeros, std::size_t{4096}, std::size_t{1}})
        while (::write(fd, zeros, step) == static_cast<ssize_t>(step)) {
        }
    // Saved at once, because close() may change errno.
    const int error = errno;
    ::close(fd);
    EXPECT_EQ(error, ENOSPC) << "the filler stopped for another reason than a full device";
}

// The size limit applies to a whole process, so that save runs in a child and the test process
// keeps its own. Changes the save makes to variables are then lost; only its result comes back.
int Full_Device::run(const std::function<int()>& save) const {
    if (limit_ == Device_Limit::Full_Tmpfs) return save();
    std::fflush(nullptr); // or the child writes the parent's pending output again
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
        return -1;
    }
    if (child == 0) {
        // Exceeding the limit raises SIGXFSZ, which would kill the child; when ignored, the write
        // fails with an error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. It counts per file, so any file stops growing at 64
        // bytes.
        limit.rlim_cur = File_Size_Limit;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(253);
        // Stays 254 when the save throws, while 253 means that the limit could not be set. Leaving
        // by _exit skips the exit handlers and buffers inherited from the parent. An exit status
        // has 8 bits, so results must stay between 0 and 252 to be told apart.
        int report = 254;
        try {
            report = save();
        } catch (...) {
        }
        ::_exit(report & 0xff);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Full_Device::save_when_full(const std::function<int()>& save) {
    // Recorded before filling; contents() leaves out the filler, so the filler does not count as a
    // change.
    const std::map<QString, QByteArray> before = contents();
    fill();
    const int report = run(save);
    const std::map<QString, QByteArray> after = contents();
    QStringList names_before, names_after;
    for (const auto& entry : before) names_before << entry.first;
    for (const auto& entry : after) names_after << entry.first;
    // The map is sorted by name, so equal sets of files give equal texts.
    EXPECT_EQ(names_after.join(u' ').toStdString(), names_before.join(u' ').toStdString())
        << "the save added or removed a file";
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        // A vanished file was already reported by the comparison of names.
        if (now == after.end()) continue;
        EXPECT_EQ(now->second.size(), bytes.size()) << name.toStdString() << " changed its size";
        EXPECT_TRUE(now->second == bytes) << name.toStdString() << " changed";
    }
    return report;
}

std::map<QString, QByteArray> Full_Device::contents() const {
    std::map<QString, QByteArray> files;
    // Hidden files and subfolders are included, so a leftover temporary file is noticed.
    QDirIterator it(folder_, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == Filler) continue;
        QFile file(path);
        // Keys are relative to the folder. A file that cannot be opened gets a marker, so one that
        // becomes unreadable shows up as changed.
        files[QDir(folder_).relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

} // namespace platform::testing
