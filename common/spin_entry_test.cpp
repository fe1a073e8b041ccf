/*
 * Checks leading_number on a table of typed texts under the C locale, then on both decimal marks
 * under a Spanish one.
 */
#include "common/spin_entry.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Fixes the decimal separator, so the table does not depend on the machine's settings.
    QLocale::setDefault(QLocale::c());
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {{u"42", 42},  {u"  7.5x", 7.5}, {u"abc", 0},     {u"", 0},       {u"-3", -3},
                 {u"1 2", 12}, {u"2.5.1", 2.5},  {u".5", 0.5},    {u"1e3", 1000}, {u"4e", 4},
                 {u"+8", 8},   {u"-", 0},        {u"12abc34", 12}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(common::leading_number(c.text), c.value)
            << QString::fromUtf16(c.text).toStdString();
    // The user's decimal separator is read too, as the box shows numbers in it.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_DOUBLE_EQ(common::leading_number(u"3,5"), 3.5);
    EXPECT_DOUBLE_EQ(common::leading_number(u"3.5"), 3.5);
    // The default locale belongs to the whole process, so later tests need it put back.
    QLocale::setDefault(QLocale::c());
}
