#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace platform::testing {

// The two real ways a folder runs out of room for the tests of a writer's failure path.
enum class Device_Limit {
    // The save runs in a child process whose files may not grow past a few bytes
    // (RLIMIT_FSIZE, with SIGXFSZ ignored): every write past them fails with EFBIG.
    File_Size,
    // A small tmpfs is mounted over the folder and filled up: every write that needs room fails
    // with ENOSPC. Needs root; elsewhere the device is unavailable and the test says why.
    Full_Tmpfs,
};

std::string limit_name(Device_Limit limit);
void PrintTo(Device_Limit limit, std::ostream* out);

// Every limit, for the table of a writer's failure test.
inline auto every_device_limit() {
    return ::testing::Values(Device_Limit::File_Size, Device_Limit::Full_Tmpfs);
}

// The names of those tests: the limit's, followed by the writer's where a table of writers
// (rows with a `name`) is combined with the limits.
struct Device_Test_Name {
    std::string operator()(const ::testing::TestParamInfo<Device_Limit>& info) const {
        return limit_name(info.param);
    }
    template <typename Writer>
    std::string
    operator()(const ::testing::TestParamInfo<std::tuple<Device_Limit, Writer>>& info) const {
        return limit_name(std::get<0>(info.param)) + std::get<1>(info.param).name;
    }
};

// A folder of a test's program folder on a device that can be made full. Mounted (Full_Tmpfs)
// when made, unmounted when destroyed; so it must go before the test environment that holds the
// folder.
class Full_Device {
public:
    Full_Device(Device_Limit limit, const QString& folder);
    ~Full_Device();
    Full_Device(const Full_Device&) = delete;
    Full_Device& operator=(const Full_Device&) = delete;

    // Why the device could not be made; empty when it is there.
    QString unavailable() const { return unavailable_; }
    Device_Limit limit() const { return limit_; }

    // The run-time error number save_atomic gives for a write this device refuses: 61 for a full
    // disk, 75 for a file past its size limit.
    int error_number() const;

    // Fills the device, runs `save` where nothing more fits and returns its report (0 to 255:
    // a File_Size save runs in a child process and reports through its exit status). Checks that
    // the save left the folder as it found it: every file byte for byte, no file added (no
    // temporary file left behind). A save that crashes reports -1.
    int save_when_full(const std::function<int()>& save);

    // Every file of the folder (hidden ones too) with its bytes, the filler left out.
    std::map<QString, QByteArray> contents() const;

private:
    void fill();
    int run(const std::function<int()>& save) const;

    Device_Limit limit_;
    QString folder_;
    QString unavailable_;
    bool mounted_ = false;
};

} // namespace platform::testing
