/*
 * Runs three ways of saving a file against each device limit and checks what they report once the
 * device is full. Each test saves version 1 with room to spare, then lets Full_Device run the save
 * of version 2.
 */
#include "platform/call_error.h"
#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/surface.h"
#include "platform/testing/full_device.h"
#include "platform/testing/test_environment.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace platform;
using platform::testing::Device_Limit;
using platform::testing::Full_Device;

namespace {

// Each save writes less than Qt's 16 KiB write buffer, which is where a full disk used to go
// unnoticed until the file had already been replaced.
struct Platform_Writer {
    // The name is what PrintTo shows for the writer.
    const char* name;
    int (*save)(const QString& path, int version);
    bool reports_error_number; // otherwise true or false, reported here as 0 or 1
};

// GoogleTest finds this by its name and argument types and prints the writer's name instead of its
// raw bytes.
void PrintTo(const Platform_Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// Version 1 is 3001 bytes of 'b' and version 2 is 3002 bytes of 'c', so the versions differ in
// length and content.
int save_document(const QString& path, int version) {
    return files::save_atomic(path, QByteArray(3000 + version, static_cast<char>('a' + version)));
}

int save_surface(const QString& path, int version) {
    Hoja sheet;
    sheet.resize(40, 30);
    sheet.set_background(QColor(version * 40, 20, 30));
    sheet.clear();
    return sheet.save_bmp(path);
}

// Turns the bool into the 0 for success that the other writers return.
int save_picture(const QString& path, int version) {
    const imaging::Picture picture(50, 40, qRgb(version * 60, 90, 10));
    return imaging::save_bmp(picture, path) ? 0 : 1;
}

const Platform_Writer Writers[] = {
    {"Document", save_document, true},
    {"SheetPicture", save_surface, true},
    {"ImportPicture", save_picture, false},
};

class FullDevice : public ::testing::TestWithParam<std::tuple<Device_Limit, Platform_Writer>> {
protected:
    platform::testing::Test_Environment env;
};

TEST_P(FullDevice, AFailedSaveKeepsThePreviousFileAndSaysSo) {
    const Device_Limit limit = std::get<0>(GetParam());
    const Platform_Writer& writer = std::get<1>(GetParam());
    Full_Device device(limit, env.path(QStringLiteral("work")));
    // A limit that cannot be set up here skips the test with its reason.
    if (!device.unavailable().isEmpty()) GTEST_SKIP() << device.unavailable().toStdString();
    const QString path = env.path(QStringLiteral("work/document"));
    // ASSERT ends the test here if there is no first version to build on.
    ASSERT_EQ(writer.save(path, 1), 0);
    const int report = device.save_when_full([&] { return writer.save(path, 2); });
    // A writer that only knows true or false must report 1.
    EXPECT_EQ(report, writer.reports_error_number ? device.error_number() : 1);
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDevice,
                         ::testing::Combine(platform::testing::every_device_limit(),
                                            ::testing::ValuesIn(Writers)),
                         platform::testing::Device_Test_Name());

} // namespace
