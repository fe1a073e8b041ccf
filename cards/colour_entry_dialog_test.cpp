// The two colour dialogs, driven by keys and clicks.

#include "cards/chartsmith_test_support.h"
#include "cards/colour_entry_dialog.h"
#include "cards/colour_picker.h"
#include "cards/packed_colour.h"
#include "cards/picture_view.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;
using chartsmith::testing::Colour;
using Mode = Color_Entry_Dialog::Mode;

namespace {

// Entries 1 to 4 of the card. The lower-case "b5" and "gris" matter: an entry is compared in
// capitals against the stored text as it is, so a new "B5" doesn't count as a repeat of entry 4.
const std::vector<Colour> Card_Colours = {
    {200, 10, 10, QStringLiteral("321"), QStringLiteral("ROJO VIVO")},
    {10, 200, 10, QStringLiteral("700"), QStringLiteral("VERDE")},
    {10, 10, 200, QStringLiteral("820"), QStringLiteral("AZUL MARINO")},
    {90, 90, 90, QStringLiteral("b5"), QStringLiteral("gris")}, // stored by another program
};

class ColourDialog : public Chartsmith_Test {
protected:
    // GoogleTest builds a fixture for each test, so each starts from these four colours whatever
    // an earlier test stored.
    ColourDialog() { hold_card(QStringLiteral("Dmc"), Card_Colours); }

    // The dialog is shown without exec(), so the test keeps control. Being active matters because
    // the checks depend on focus changes and on the heading written at activation.
    std::unique_ptr<Color_Entry_Dialog> open(Mode mode) {
        auto dialog = std::make_unique<Color_Entry_Dialog>(mode);
        platform::testing::show_active(*dialog);
        return dialog;
    }

    // Replaces what a box holds by typing `keys`, as the user does after selecting it all.
    static void type(QLineEdit* box, const QString& keys) {
        // Taking the focus also makes the box that had it run its focus-out tidying. The keys then
        // arrive one by one, so each intermediate text passes through Component_Change: "300" is
        // read as 3, 30 and 300.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, keys);
    }
    // Leaves the focus in the blue box, so a later check that finds it in another box shows that
    // the refusal moved it.
    static void set_colour(Color_Entry_Dialog& d, int r, int g, int b) {
        type(d.Rojo, QString::number(r));
        type(d.Verde, QString::number(g));
        type(d.Azul, QString::number(b));
    }
    static void accept(Color_Entry_Dialog& d) { QTest::mouseClick(d.Command4, Qt::LeftButton); }

    // Refusals add up in the list over a test, so the last one belongs to the latest accept.
    const platform::Message_Request& last_message() const {
        EXPECT_FALSE(env.dialogs.messages.empty());
        return env.dialogs.messages.back();
    }
};

} // namespace

TEST_F(ColourDialog, TheNewColourDialogStartsWhiteWithItsTexts) {
    const auto d = open(Mode::Color_NUEVO);
    for (QScrollBar* bar : {d->Barra_R, d->Barra_G, d->Barra_B}) EXPECT_EQ(bar->value(), 255);
    for (QLineEdit* box : {d->Rojo, d->Verde, d->Azul})
        EXPECT_EQ(box->text(), QStringLiteral("255"));
    EXPECT_EQ(d->Text1->text(), QString());
    EXPECT_TRUE(d->Text1->isEnabled());
    EXPECT_EQ(d->Text1->maxLength(), 8);
    EXPECT_EQ(d->Text2->maxLength(), 32);
    EXPECT_EQ(d->windowTitle(), shipped(36));
    // Load_Texts had put text 37 here; showing the window replaced it with the prefix and the
    // hexadecimal colour.
    EXPECT_EQ(d->Label7->text(), shipped(35) + QStringLiteral(" HFFFFFF"));
    EXPECT_EQ(d->Label1->text(), shipped(38));
    EXPECT_EQ(d->Azul->toolTip(), shipped(43));
    EXPECT_EQ(d->Command4->toolTip(), shipped(51));
    EXPECT_EQ(d->Shape1->colour(), QColor(255, 255, 255));

    // Accepted without a change: refused as white, under the program's own title.
    type(d->Text1, QStringLiteral("1"));
    // With a code and a name that no entry has, white is the only check left to fail.
    type(d->Text2, QStringLiteral("uno"));
    accept(*d);
    EXPECT_EQ(last_message().text, shipped(126));
    EXPECT_EQ(last_message().title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(last_message().icon, platform::Icon::None);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Card.table.count(), 4);
}

TEST_F(ColourDialog, BoxesAndScrollBarsKeepEachOtherInStep) {
    const auto d = open(Mode::Color_NUEVO);
    type(d->Rojo, QStringLiteral("300"));
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("255"));
    EXPECT_EQ(d->Barra_R->value(), 255);

    // From 0, a minus and a number below 0 give 0; letters stay until the box is left.
    d->Barra_R->setValue(0);
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("0"));
    type(d->Rojo, QStringLiteral("-5"));
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("0"));
    type(d->Rojo, QStringLiteral("abc"));
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("abc"));
    EXPECT_EQ(d->Barra_R->value(), 0);
    QTest::mouseClick(d->Verde, Qt::LeftButton);
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("0"));

    // Fractions go to the nearest whole number, halves to the even one.
    type(d->Verde, QStringLiteral("2.5"));
    EXPECT_EQ(d->Barra_G->value(), 2);
    EXPECT_EQ(d->Verde->text(), QStringLiteral("2.5"));
    QTest::mouseClick(d->Azul, Qt::LeftButton);
    EXPECT_EQ(d->Verde->text(), QStringLiteral("2"));
    // Here the last key does move the bar, from 3 to 4, so the box already holds "4" before the
    // focus leaves it.
    type(d->Azul, QStringLiteral("3.5"));
    EXPECT_EQ(d->Barra_B->value(), 4);
    QTest::mouseClick(d->Text1, Qt::LeftButton);
    EXPECT_EQ(d->Azul->text(), QStringLiteral("4"));

    // A click on a scroll bar's arrow shows in its box, the swatch and the heading.
    QTest::mouseClick(d->Barra_R, Qt::LeftButton, {},
                      QPoint(d->Barra_R->width() - 4, d->Barra_R->height() / 2));
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("1"));
    EXPECT_EQ(d->Shape1->colour(), QColor(1, 2, 4));
    EXPECT_EQ(d->Label7->text(), shipped(35) + QStringLiteral(" H40201"));

    // Leaving the code and name boxes puts them in upper case, the name trimmed; µ and ß, which
    // have no capital the stored text can hold, stay.
    type(d->Text1, QStringLiteral("b5200µ"));
    // Focusing this box tidies the code, and the click on the red box tidies the name. The blanks
    // inside the name are kept; only those at its ends go.
    type(d->Text2, QStringLiteral("  rosa   palo weiß  "));
    QTest::mouseClick(d->Rojo, Qt::LeftButton);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("B5200µ"));
    EXPECT_EQ(d->Text2->text(), QStringLiteral("ROSA   PALO WEIß"));
}

TEST_F(ColourDialog, ANewColourIsRefusedWithTheFocusWhereTheFaultIs) {
    const auto d = open(Mode::Color_NUEVO);
    // The colour of a card colour comes first, even with the code empty.
    set_colour(*d, 10, 200, 10);
    accept(*d);
    EXPECT_EQ(last_message().text, QStringLiteral("''700 / VERDE'' ") + shipped(25));
    EXPECT_EQ(last_message().title, shipped(26));
    EXPECT_EQ(d->focusWidget(), d->Rojo);

    // One step of red is enough to pass the colour check, and the code of entry 1 is then the next
    // thing to fail.
    set_colour(*d, 11, 200, 10);
    type(d->Text1, QStringLiteral("321"));
    accept(*d);
    EXPECT_EQ(last_message().text, QStringLiteral(" ''321'' ") + shipped(27));
    EXPECT_EQ(d->focusWidget(), d->Text1);

    type(d->Text1, QStringLiteral("322"));
    // Matches "AZUL MARINO" of entry 3 only once it is in capitals. The message names that entry's
    // code, 820, and the focus goes to the code box although the name is what repeats.
    type(d->Text2, QStringLiteral("azul marino"));
    d->Rojo->setFocus();
    accept(*d);
    EXPECT_EQ(last_message().text, QStringLiteral("''820'' ") + shipped(29));
    EXPECT_EQ(d->focusWidget(), d->Text1);

    // A single blank trims to nothing, so it counts as an empty name.
    type(d->Text2, QStringLiteral(" "));
    d->Rojo->setFocus();
    accept(*d);
    EXPECT_EQ(last_message().text, shipped(33));
    EXPECT_EQ(d->focusWidget(), d->Text2);

    // Black is tested after the codes and names, so it needs the free code 322 from above and a
    // name of its own to be reached.
    set_colour(*d, 0, 0, 0);
    type(d->Text2, QStringLiteral("negro"));
    accept(*d);
    EXPECT_EQ(last_message().text, shipped(125));
    EXPECT_EQ(Card.table.count(), 4);

    // Accepted: the colour joins the card as its last entry, selected.
    set_colour(*d, 12, 34, 56);
    type(d->Text1, QStringLiteral(" b5 "));
    type(d->Text2, QStringLiteral("  rosa palo "));
    // Earlier refusals are still in the list, so the absence of a new one shows as an unchanged
    // count.
    const std::size_t messages = env.dialogs.messages.size();
    // Return presses the default button while the focus stays in the name box. Its focus-out
    // tidying hasn't run, so the trimmed capitals checked below come from entry_record.
    QTest::keyClick(d->Text2, Qt::Key_Return);
    EXPECT_EQ(env.dialogs.messages.size(), messages);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    ASSERT_EQ(Card.table.count(), 5);
    EXPECT_EQ(Card.table.entry(5),
              (cards::Card_Record{12, 34, 56, QStringLiteral("B5"), QStringLiteral("ROSA PALO")}));
    EXPECT_EQ(Card.Selected_Entry, 5);
}

TEST_F(ColourDialog, TheChangeDialogEditsTheSelectedColourInPlace) {
    // Set before the dialog opens, because the constructor loads this entry into the boxes.
    Card.Selected_Entry = 4;
    auto d = open(Mode::Color_modif);
    EXPECT_EQ(d->windowTitle(), shipped(9));
    EXPECT_EQ(d->Barra_R->value(), 90);
    EXPECT_EQ(d->Azul->text(), QStringLiteral("90"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("b5"));
    EXPECT_FALSE(d->Text1->isEnabled());
    EXPECT_EQ(d->Text2->text(), QStringLiteral("gris"));
    EXPECT_EQ(d->Label7->text(), shipped(8) + QStringLiteral(" H5A5A5A"));

    // The colour of entry 3, so another entry's colour is refused here even though the edited
    // entry is left out of the comparison.
    set_colour(*d, 10, 10, 200);
    accept(*d);
    EXPECT_EQ(last_message().text, shipped(2) + QStringLiteral(" 820 / AZUL MARINO"));
    EXPECT_EQ(last_message().title, shipped(3));
    type(d->Text2, QStringLiteral("Verde"));
    // Back to the entry's own colour, which passes because the entry isn't compared with itself.
    // That leaves the name, a repeat of entry 2, as the reason for the refusal.
    set_colour(*d, 90, 90, 90);
    accept(*d);
    EXPECT_EQ(last_message().text, QStringLiteral("''700'' ") + shipped(4));
    EXPECT_EQ(d->focusWidget(), d->Text2);

    // Its own colour and name: accepted, the code written back in upper case.
    type(d->Text2, QStringLiteral("gris"));
    accept(*d);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(Card.table.count(), 4);
    EXPECT_EQ(Card.Selected_Entry, 4);
    // The whole record is written back, so "b5" becomes "B5" although the code box was disabled.
    EXPECT_EQ(Card.table.entry(4),
              (cards::Card_Record{90, 90, 90, QStringLiteral("B5"), QStringLiteral("GRIS")}));
}

TEST_F(ColourDialog, TheSampleChartFollowsAnEditAndGetsTheStoredColourBackOnCancel) {
    Card.Selected_Entry = 2;
    Samples.Sample_Chart_Open = true;
    // Slot 3 holds the colour being edited. Slot 4 holds entry 1 and must keep its colour
    // throughout.
    Pin_Sample(Samples, 3, Card.table, 2);
    Pin_Sample(Samples, 4, Card.table, 1);
    {
        auto d = open(Mode::Color_modif);
        type(d->Rojo, QStringLiteral("77"));
        EXPECT_EQ(Samples.Sample_Colour[3], packed_colour(77, 200, 10));
        EXPECT_EQ(Samples.Sample_Colour[4], packed_colour(200, 10, 10));
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(Samples.Sample_Colour[3], packed_colour(10, 200, 10));
        // The table never held the 77: only the sample slot had followed the typing.
        EXPECT_EQ(Card.table.entry(2).R, 10);
    }
    {
        // The close box cancels too.
        auto d = open(Mode::Color_modif);
        type(d->Verde, QStringLiteral("77"));
        // close() reaches the same reject() as Esc, so the slot gets its stored green of 200 back.
        d->close();
        EXPECT_EQ(Samples.Sample_Colour[3], packed_colour(10, 200, 10));
    }
    {
        auto d = open(Mode::Color_modif);
        type(d->Azul, QStringLiteral("77"));
        accept(*d);
        // Accepting leaves the slot as the last preview painted it, and the table now agrees with
        // it.
        EXPECT_EQ(Samples.Sample_Colour[3], packed_colour(10, 200, 77));
        EXPECT_EQ(Card.table.entry(2).B, 77);
    }
}

TEST_F(ColourDialog, ThePickerFillsTheBoxesOnlyWhenItsColourIsAccepted) {
    QImage picture(40, 40, QImage::Format_RGB32);
    // One flat colour, so the result doesn't depend on exactly which pixel the picker reads.
    picture.fill(qRgb(33, 66, 99));
    const QString path = env.path(QStringLiteral("muestra.png"));
    ASSERT_TRUE(picture.save(path));
    const auto d = open(Mode::Color_NUEVO);
    type(d->Text1, QStringLiteral("x"));

    bool seen = false;
    // Arranged before the click, because the click doesn't return until the picker has closed.
    when_modal<Pipeta>([](Pipeta& picker) { QTest::mouseClick(picker.B_Cancelar, Qt::LeftButton); },
                       &seen);
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    // Without this, the unchanged 255 below would also pass if the picker had never opened.
    EXPECT_TRUE(seen);
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("255"));

    when_modal<Pipeta>(
        [&](Pipeta& picker) {
            ASSERT_TRUE(picker.Load_Picture(path));
            // Turns a pixel of the picture into a point of the view, since the mouse events need
            // view coordinates.
            const QPoint at = picker.IView->view_point(20, 20);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), picker.IView->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(picker.IView, &move);
            QTest::mousePress(picker.IView, Qt::LeftButton, {}, at);
            QTest::mouseClick(picker.B_Aceptar, Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(d->Command1, Qt::LeftButton);
    EXPECT_EQ(d->Rojo->text(), QStringLiteral("33"));
    // The picker's result is put into the boxes only, so the bars show that it went through
    // Component_Change too.
    EXPECT_EQ(d->Barra_G->value(), 66);
    EXPECT_EQ(d->Barra_B->value(), 99);
    EXPECT_EQ(d->Shape1->colour(), QColor(33, 66, 99));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("X")); // upper-cased as the focus left it
}

TEST_F(ColourDialog, CtrlAltLStartsTheLanguageEditor) {
    const auto d = open(Mode::Color_NUEVO);
    // Sent to a box and not to the dialog, to show that the shortcut works while a child has the
    // focus.
    QTest::keyClick(d->Rojo, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program));
    EXPECT_TRUE(d->isVisible());
}
