// The new-card dialog.

#include "cards/chartsmith_test_support.h"
#include "cards/new_card_dialog.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;

namespace {

// The fixture leaves \"Anterior\" selected without a file of its own and puts one card, \"Azul\",
// on disk. A refused or cancelled dialog must leave both as they are, and \"Azul\" serves as the
// name already taken.
class NewCard : public Chartsmith_Test {
protected:
    NewCard() {
        Card.Selected_Card = QStringLiteral("Anterior");
        write_card(QStringLiteral("Azul"), {{1, 2, 3, QStringLiteral("1"), QStringLiteral("A")}});
    }

    // Types `name` into a fresh dialog and presses Enter; true when the dialog accepted.
    bool create(const QString& name) {
        // The dialog is shown rather than run modally, so the key events can be sent from this
        // same function and the result read afterwards.
        Form_paleta dialog;
        platform::testing::show_active(dialog);
        QTest::keyClicks(dialog.Text1, name);
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        // A QDialog starts with the result Rejected, so Accepted proves that Enter was taken as
        // consent; the visibility check proves that the dialog also closed.
        return dialog.result() == QDialog::Accepted && !dialog.isVisible();
    }

    // A missing or unreadable file gives an empty array, which then fails the size check of the
    // caller.
    QByteArray bytes_of(const QString& name) const {
        return platform::files::read_all(card_path(name)).value_or(QByteArray());
    }
};

} // namespace

TEST_F(NewCard, ANameIsTrimmedCapitalisedAndCreatedWithTheHeaderOfANewCard) {
    {
        Form_paleta dialog;
        EXPECT_EQ(dialog.windowTitle(), shipped(87));
        EXPECT_EQ(dialog.Label1->text(), shipped(89));
        EXPECT_EQ(dialog.Text1->toolTip(), shipped(88));
        EXPECT_EQ(dialog.Command4->toolTip(), shipped(91));
        EXPECT_EQ(dialog.Text1->maxLength(), 32);
    }
    // The outer blanks go and the first letter is raised, while the inner blank and the small
    // \"c\" stay: \"  rojo claro  \" becomes \"Rojo claro\".
    ASSERT_TRUE(create(QStringLiteral("  rojo claro  ")));
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Rojo claro"));
    const QByteArray file = bytes_of(QStringLiteral("Rojo claro"));
    ASSERT_EQ(file.size(), 43);
    EXPECT_EQ(file, formats::encode_card_record(formats::new_card_header()));
    // Offsets 3 to 10 are compared with a literal, because the comparison before it uses the
    // program's own encoder and would still agree if header and encoder changed together.
    EXPECT_EQ(file.mid(3, 8), QByteArray("CORVINDA"));
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Rojo claro")).count(), 0);
    EXPECT_TRUE(env.dialogs.messages.empty());

    ASSERT_TRUE(create(QStringLiteral("a")));
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("A"));
    // Twenty-six letters and six digits make exactly the 32 characters the field admits, so the
    // longest name must arrive uncut.
    ASSERT_TRUE(create(QStringLiteral("abcdefghijklmnopqrstuvwxyz012345")));
    EXPECT_TRUE(
        platform::files::exists(card_path(QStringLiteral("Abcdefghijklmnopqrstuvwxyz012345"))));
}

TEST_F(NewCard, RefusedNamesKeepTheDialogOpenAndCreateNothing) {
    // The prefix is what the message quotes before its text. \"A\\B?C\" holds two forbidden
    // characters but reports just the backslash, and \" azul \" collides with \"Azul\" despite its
    // blanks and small letter.
    const struct {
        const char* typed;
        int message;
        int title;
        const char* prefix;
    } cases[] = {
        {"   ", 76, 78, ""},        {"Azul/Verde", 79, 80, "''/'' "}, {"A\\B?C", 81, 82, "''\\'' "},
        {"Que?", 83, 84, "''?'' "}, {" azul ", 85, 86, "''azul'' "},
    };
    for (const auto& c : cases) {
        // Messages accumulate in the environment, so without clearing them the count of one would
        // fail from the second case on.
        env.dialogs.clear();
        Form_paleta dialog;
        platform::testing::show_active(dialog);
        QTest::keyClicks(dialog.Text1, QString::fromUtf8(c.typed));
        QTest::mouseClick(dialog.Command4, Qt::LeftButton);
        ASSERT_EQ(env.dialogs.messages.size(), 1u) << c.typed;
        const platform::Message_Request& message = env.dialogs.messages[0];
        // The blank name is the one case whose message joins two texts with an empty line and
        // quotes nothing.
        if (c.message == 76)
            EXPECT_EQ(message.text, shipped(76) + QStringLiteral("\n\n") + shipped(77));
        else
            EXPECT_EQ(message.text, QString::fromUtf8(c.prefix) + shipped(c.message)) << c.typed;
        EXPECT_EQ(message.title, shipped(c.title));
        EXPECT_EQ(message.icon, platform::Icon::Information);
        EXPECT_TRUE(dialog.isVisible());
        // The field keeps the typed blanks, so trimming must not write back into it, and the focus
        // must be in the field again after the click on the button.
        EXPECT_EQ(dialog.Text1->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.focusWidget(), dialog.Text1);
    }
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Anterior"));
    EXPECT_EQ(cards::Card_Names(), QStringList{QStringLiteral("Azul")});
}

TEST_F(NewCard, CancelAndEscCreateNothing) {
    {
        Form_paleta dialog;
        platform::testing::show_active(dialog);
        // The name is a valid one, so nothing but the cancelling keeps the card from being
        // created.
        QTest::keyClicks(dialog.Text1, QStringLiteral("Nueva"));
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        Form_paleta dialog;
        platform::testing::show_active(dialog);
        QTest::keyClicks(dialog.Text1, QStringLiteral("Nueva"));
        QTest::keyClick(dialog.Text1, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Anterior"));
    EXPECT_FALSE(platform::files::exists(card_path(QStringLiteral("Nueva"))));
}

TEST_F(NewCard, ACardThatCannotBeWrittenIsReportedAndTheDialogStays) {
    // The failure is armed before Enter is pressed; the name itself is acceptable, so the refusal
    // can come from the save alone.
    platform::files::fail_saves_with(70);
    Form_paleta dialog;
    platform::testing::show_active(dialog);
    QTest::keyClicks(dialog.Text1, QStringLiteral("Nueva"));
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Nueva'' ") + shipped(142));
    EXPECT_TRUE(dialog.isVisible());
    // The selection may change only after the file has been written, or the program would point at
    // a card that does not exist.
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Anterior"));
}
