#include "platform/testing/heap_tls.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Saving and reading a JPEG brings in Qt's JPEG plugin and the codec library under it, the one
// library with thread-local storage that the suite's tests use after start.
TEST(SanitizedRun, TheJpegCodecKeepsItsThreadLocalStorageInTheStaticBlock) {
    if (!platform::testing::heap_tls_detectable()) GTEST_SKIP() << "not a sanitized build";
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    ASSERT_TRUE(picture.save(&file, "JPG"));
    QImage read;
    ASSERT_TRUE(read.loadFromData(file.data(), "JPG"));
    EXPECT_EQ(read.size(), picture.size());

    EXPECT_EQ(platform::testing::libraries_with_heap_tls(), std::vector<std::string>{});
}

} // namespace
