// The card editor's main window, driven by clicks as the user works in it.

#include "cards/chartsmith_test_support.h"
#include "cards/colour_entry_dialog.h"
#include "cards/editor_window.h"
#include "cards/new_card_dialog.h"
#include "cards/sample_chart.h"
#include "common/card_swatch_page.h"
#include "common/language_editor_shortcut.h"
#include "platform/program.h"
#include "platform/testing/shown_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace chartsmith;
using chartsmith::testing::Chartsmith_Test;
using chartsmith::testing::Colour;
using chartsmith::testing::numbered_colours;
using platform::Answer;

namespace {

// Each test starts from the same three card files and builds its window through window(). The
// helpers act with simulated mouse and key input and read back what the window shows, while the
// tests also look straight at the program-wide Card to tell what is displayed from what is held in
// memory.
class Editor : public Chartsmith_Test {
protected:
    // The files must exist before the window does, because it lists the folder while it is being
    // built. The sizes matter: 25 colours need more than one page of twenty, while 3 and 7 fit on
    // one. The last argument makes Cerrada a locked card.
    Editor() {
        write_card(QStringLiteral("Dmc"), numbered_colours(25));
        write_card(QStringLiteral("anchor"), numbered_colours(3));
        write_card(QStringLiteral("Cerrada"), numbered_colours(7), true);
    }

    // The window is built on first use, so a test can still write further cards before its first
    // call. Later calls return the same window, which lives until the fixture is destroyed.
    Generador& window() {
        if (!w) {
            w = std::make_unique<Generador>();
            platform::testing::show_active(*w);
        }
        return *w;
    }

    QListWidgetItem* item(const QString& name) {
        const QList<QListWidgetItem*> found = window().List1->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        // value(0) gives a null pointer when nothing matched, where indexing an empty list would
        // be out of range.
        return found.value(0);
    }
    QPoint place(const QString& name) {
        // visualItemRect answers in viewport coordinates, so the clicks below go to the list's
        // viewport and not to the list itself.
        return window().List1->visualItemRect(item(name)).center();
    }
    void click_card(const QString& name) {
        QTest::mouseClick(window().List1->viewport(), Qt::LeftButton, {}, place(name));
    }
    // A double click as the mouse gives it: press, release, the double click, release.
    void open_card(const QString& name) {
        QWidget* viewport = window().List1->viewport();
        // The single click makes the card the chosen one, and the double click then opens it. Both
        // stages run, as they do for a user.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, place(name));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, place(name));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, place(name));
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // `label` counts from 0 within the visible page, so the entry it selects depends on the scroll
    // position.
    void click_colour(int label) {
        QTest::mouseClick(window().Label_color[static_cast<std::size_t>(label)], Qt::LeftButton);
    }

    // The captions of the visible colour labels, in order.
    QStringList page() {
        QStringList shown;
        for (const common::Card_Swatch* swatch : window().Label_color)
            if (!swatch->isHidden()) shown << swatch->caption();
        return shown;
    }
    // Reads the card in memory, not the labels, so comparing it with page() shows whether the page
    // was redrawn after a change.
    QStringList codes() const {
        QStringList out;
        for (const cards::Card_Record& c : Card.table.colours()) out << c.Codigo;
        return out;
    }
    // A cursor made from a picture reports BitmapCursor, whereas the ordinary pointer has one of
    // the standard shapes.
    bool lock_pointer() { return window().cursor().shape() == Qt::BitmapCursor; }

    std::unique_ptr<Generador> w;
};

// Both ends are included, so numbers(6, 25) gives twenty captions, a full page.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QString::number(i);
    return out;
}

} // namespace

TEST_F(Editor, StartsWithTheCardListAndNothingOpen) {
    Generador& g = window();
    QStringList listed;
    for (int i = 0; i < g.List1->count(); ++i) listed << g.List1->item(i)->text();
    // The order ignores case: by character code the capitals would come first and "anchor" would
    // be last.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("anchor"), QStringLiteral("Cerrada"),
                                   QStringLiteral("Dmc")}));
    EXPECT_TRUE(page().isEmpty());
    // These buttons need a chosen or an open card. Creating a card and opening the sample chart do
    // not, so those two are enabled below.
    for (QAbstractButton* off : {g.Abre_paleta, g.Guarda_paleta, g.Command4, g.Bloqueo, g.Command1,
                                 g.Command2, g.Command3})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_TRUE(g.Command5->isEnabled());
    EXPECT_TRUE(g.Command6->isEnabled());
    EXPECT_FALSE(g.Bloqueo->isChecked());
    EXPECT_FALSE(g.scroll->isEnabled());
    EXPECT_FALSE(g.flash_timer->isActive());
    EXPECT_EQ(Card.Selected_Entry, 1);
    EXPECT_FALSE(Card.Card_Changed);
    EXPECT_EQ(g.windowTitle(), shipped(113));
    EXPECT_EQ(g.Label3->text(), shipped(114));
    // The two spaces are the ones that normally surround the card's name, which is empty here;
    // with a card open the same text reads " Dmc (25).".
    EXPECT_EQ(g.Label4->text(), shipped(107) + QStringLiteral("  (0)."));
    EXPECT_EQ(g.Command1->toolTip(), shipped(124));
    EXPECT_EQ(g.Command6->toolTip(), shipped(131));
    EXPECT_TRUE(env.dialogs.messages.empty());

    // The active window gave the list the focus, and with it a current entry: still no choice,
    // and Save, clicked, touches no card.
    EXPECT_TRUE(g.List1->hasFocus());
    EXPECT_TRUE(Card.Selected_Card.isEmpty());
    // The bytes are kept from before the click, so any rewrite that changes the file would show,
    // even one that leaves the colours equal.
    const std::optional<QByteArray> before =
        platform::files::read_all(card_path(QStringLiteral("anchor")));
    click(g.Guarda_paleta);
    EXPECT_TRUE(env.dialogs.messages.empty());
    EXPECT_EQ(platform::files::read_all(card_path(QStringLiteral("anchor"))), before);

    // A key that moves the entry chooses, as a click does.
    QTest::keyClick(g.List1, Qt::Key_Down);
    ASSERT_NE(g.List1->currentItem(), nullptr);
    EXPECT_EQ(Card.Selected_Card, g.List1->currentItem()->text());
    EXPECT_TRUE(g.Abre_paleta->isEnabled());
}

TEST_F(Editor, OpeningACardShowsItsFirstPageAndTheScrollBarPagesByColumns) {
    Generador& g = window();
    click_card(QStringLiteral("Dmc"));
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Dmc"));
    EXPECT_TRUE(g.Abre_paleta->isEnabled());
    EXPECT_TRUE(g.Command4->isEnabled());
    EXPECT_TRUE(g.Guarda_paleta->isEnabled());
    EXPECT_EQ(Card.table.count(), 0); // a click chooses, it does not open

    open_card(QStringLiteral("Dmc"));
    EXPECT_EQ(Card.Current_Card, QStringLiteral("Dmc"));
    EXPECT_EQ(Card.table.count(), 25);
    EXPECT_EQ(page(), numbers(1, 20));
    EXPECT_EQ(g.Label4->text(), shipped(107) + QStringLiteral(" Dmc (25)."));
    EXPECT_TRUE(g.scroll->isEnabled());
    // 25 colours fill 25 / 5 = 5 columns, and the bar moves by columns. At position 5 the page
    // starts after entry 25 and is empty; at position 1 it starts after entry 5 and shows 6 to 25.
    EXPECT_EQ(g.scroll->maximum(), 5);
    EXPECT_TRUE(g.flash_timer->isActive());
    EXPECT_EQ(g.flash_timer->interval(), 150);
    EXPECT_TRUE(g.Bloqueo->isEnabled());
    EXPECT_FALSE(g.Bloqueo->isChecked());
    for (QAbstractButton* on : {g.Guarda_paleta, g.Command1, g.Command2, g.Command3})
        EXPECT_TRUE(on->isEnabled());
    EXPECT_EQ(Card.Selected_Entry, 1);
    EXPECT_EQ(g.Label2->text(), QStringLiteral("1"));
    EXPECT_FALSE(Card.Card_Changed);

    // A label shows its colour with the code in the complementary colour.
    const common::Card_Swatch* seventh = g.Label_color[6];
    EXPECT_EQ(seventh->background(), QColor(7, 1, 7));
    // Each channel is 255 minus that of the background: 255 - 7 = 248 and 255 - 1 = 254.
    EXPECT_EQ(seventh->text_colour(), QColor(248, 254, 248));
    EXPECT_EQ(seventh->toolTip(), QStringLiteral("7 / COLOUR 7"));

    g.scroll->setValue(5);
    EXPECT_TRUE(page().isEmpty());
    g.scroll->setValue(1);
    EXPECT_EQ(page(), numbers(6, 25));
    click_colour(12); // entry 5 + 12 + 1
    EXPECT_EQ(Card.Selected_Entry, 18);
    EXPECT_EQ(g.Label2->text(), QStringLiteral("18"));
    EXPECT_EQ(g.Label1->text(), QStringLiteral("COLOUR 18"));
    EXPECT_EQ(g.Shape1->colour(), QColor(18, 1, 7));

    // The selected label blinks, its border going and coming back.
    QMetaObject::invokeMethod(g.flash_timer, "timeout");
    const bool first = g.Label_color[12]->border();
    EXPECT_EQ(first, g.blink_state());
    QMetaObject::invokeMethod(g.flash_timer, "timeout");
    EXPECT_EQ(g.Label_color[12]->border(), !first);
    for (int i = 0; i < 20; ++i) {
        if (i == 12) continue;
        EXPECT_TRUE(g.Label_color[static_cast<std::size_t>(i)]->border()) << i;
    }
    // Position 5 starts after entry 25, so selected entry 18 has no label on the page and a tick
    // leaves the blink state alone.
    g.scroll->setValue(5);
    const bool state = g.blink_state();
    QMetaObject::invokeMethod(g.flash_timer, "timeout"); // off the page: nothing blinks
    EXPECT_EQ(g.blink_state(), state);

    // After a colour dialog, even a cancelled one, the last page starts at colour 21.
    bool seen = false;
    // The handler has to be set up before the click, because the click does not return until the
    // modal dialog has ended.
    when_modal<Color_Entry_Dialog>([](Color_Entry_Dialog& d) { d.reject(); }, &seen);
    click(g.Command3);
    EXPECT_TRUE(seen);
    // The range shrinks from 5 to 4, which also pulls the bar back from 5. Position 4 starts after
    // 4 * 5 = 20 entries, hence colours 21 to 25.
    EXPECT_EQ(g.scroll->maximum(), 4);
    EXPECT_EQ(page(), numbers(21, 25));
    // The card counts as changed once the dialog has been opened, even though it was cancelled and
    // no colour differs.
    EXPECT_TRUE(Card.Card_Changed);
    EXPECT_TRUE(g.Guarda_paleta->isEnabled());
}

TEST_F(Editor, ALockedCardCanBeViewedAndAddedToButNotSavedUntilChanged) {
    Generador& g = window();
    click_card(QStringLiteral("Dmc"));
    EXPECT_FALSE(lock_pointer());
    click_card(QStringLiteral("Cerrada"));
    EXPECT_TRUE(lock_pointer());
    // Choosing a locked card turns off deleting and saving but leaves opening available.
    EXPECT_FALSE(g.Command4->isEnabled());
    EXPECT_FALSE(g.Guarda_paleta->isEnabled());
    EXPECT_TRUE(g.Abre_paleta->isEnabled());

    click(g.Abre_paleta);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("''Cerrada'' ") + shipped(95));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(96));
    // The lock pointer belongs to hovering over a locked name in the list. Once the card is open,
    // the checked lock box shows its state instead.
    EXPECT_FALSE(lock_pointer());
    EXPECT_EQ(Card.table.count(), 7);
    EXPECT_TRUE(g.Bloqueo->isChecked());
    EXPECT_TRUE(g.Bloqueo->isEnabled());
    EXPECT_FALSE(g.Guarda_paleta->isEnabled());
    EXPECT_TRUE(g.Command1->isEnabled());
    EXPECT_TRUE(g.Command2->isEnabled());

    // Adding a colour enables saving; saving with the lock box cleared keeps the lock.
    bool seen = false;
    // The handler runs while the click on Command1 is still waiting for the dialog. It fills in
    // one colour channel, the code and the name, then presses the dialog's own accept button.
    when_modal<Color_Entry_Dialog>(
        [](Color_Entry_Dialog& d) {
            d.Rojo->setText(QStringLiteral("40"));
            d.Text1->setText(QStringLiteral("8"));
            d.Text2->setText(QStringLiteral("ocho"));
            QTest::mouseClick(d.Command4, Qt::LeftButton);
        },
        &seen);
    click(g.Command1);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Card.table.count(), 8);
    // The added colour goes to the end, 7 + 1 = 8, and becomes the selected one. Its name, typed
    // as "ocho", is shown in capitals.
    EXPECT_EQ(Card.Selected_Entry, 8);
    EXPECT_EQ(g.Label1->text(), QStringLiteral("OCHO"));
    EXPECT_TRUE(g.Guarda_paleta->isEnabled());
    click(g.Bloqueo);
    EXPECT_FALSE(g.Bloqueo->isChecked());
    click(g.Guarda_paleta);
    // The save went through to the file although the card is locked, and clearing the box did not
    // unlock it. The box is checked again and disabled afterwards.
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Cerrada")).count(), 8);
    EXPECT_TRUE(cards::Paleta_Bloqueada(QStringLiteral("Cerrada")));
    EXPECT_TRUE(g.Bloqueo->isChecked());
    EXPECT_FALSE(g.Bloqueo->isEnabled());
    EXPECT_FALSE(g.Command1->isEnabled());
    // The page rule: a saved card with colours may still have them changed or removed.
    EXPECT_TRUE(g.Command2->isEnabled());
    EXPECT_FALSE(Card.Card_Changed);
}

TEST_F(Editor, SavingSortsTheCardAndCanLockItOnceConfirmed) {
    // This card is written before window() is first called, so that the list built with the window
    // contains it. Its codes are deliberately out of order.
    write_card(QStringLiteral("Mezcla"), {{9, 9, 9, QStringLiteral("12"), QStringLiteral("DOCE")},
                                          {8, 8, 8, QStringLiteral("5"), QStringLiteral("CINCO")},
                                          {7, 7, 7, QStringLiteral("B5200"), QStringLiteral("B")},
                                          {6, 6, 6, QStringLiteral("310"), QStringLiteral("N")}});
    Generador& g = window();
    open_card(QStringLiteral("Mezcla"));
    g.scroll->setValue(0);
    // Selecting the fourth colour makes it visible later that saving puts the selection back on
    // entry 1.
    click_colour(3);
    click(g.Bloqueo);
    ASSERT_TRUE(g.Bloqueo->isChecked());

    // Declining the lock question writes nothing.
    env.dialogs.answers.push_back(Answer::No);
    click(g.Guarda_paleta);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(111));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    // The file still begins with code 12, so neither the sorting nor the lock reached the disk.
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Mezcla")).entry(1).Codigo, QStringLiteral("12"));

    env.dialogs.answers.push_back(Answer::Yes);
    click(g.Guarda_paleta);
    // Numeric codes are ordered by value and the one with a letter comes last. A plain text sort
    // would give 12, 310, 5, B5200.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("5"), QStringLiteral("12"),
                                    QStringLiteral("310"), QStringLiteral("B5200")}));
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Mezcla")), Card.table);
    EXPECT_TRUE(cards::Paleta_Bloqueada(QStringLiteral("Mezcla")));
    EXPECT_EQ(page(), codes());
    EXPECT_EQ(Card.Selected_Entry, 1);
    EXPECT_EQ(g.Label2->text(), QStringLiteral("5"));
    EXPECT_FALSE(g.Bloqueo->isEnabled());
    EXPECT_FALSE(g.Command1->isEnabled());
    EXPECT_FALSE(lock_pointer());
}

TEST_F(Editor, SavingWhileTheListNamesAnotherCardAsksFirst) {
    Generador& g = window();
    open_card(QStringLiteral("anchor"));
    // One click moves the choice to Dmc while anchor stays open, so Card.Selected_Card and
    // Card.Current_Card now differ. Saving writes the open colours under the chosen name, which
    // would replace Dmc.
    click_card(QStringLiteral("Dmc"));
    env.dialogs.answers.push_back(Answer::No);
    click(g.Guarda_paleta);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, QStringLiteral("anchor ") + shipped(110) +
                                                QStringLiteral(" Dmc\n¿Desea continuar.?"));
    EXPECT_EQ(env.dialogs.messages[0].title, QStringLiteral("Precaución."));
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Dmc")).count(), 25);
    EXPECT_EQ(Card.Current_Card, QStringLiteral("anchor"));

    env.dialogs.answers.push_back(Answer::Yes);
    click(g.Guarda_paleta);
    // Dmc drops from 25 colours to anchor's 3, the anchor file stays as it was, and the open card
    // is from now on Dmc.
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Dmc")).count(), 3);
    EXPECT_EQ(cards::Read_Card(QStringLiteral("anchor")).count(), 3);
    EXPECT_EQ(Card.Current_Card, QStringLiteral("Dmc"));
}

TEST_F(Editor, DeletingColoursMovesTheSelection) {
    Generador& g = window();
    open_card(QStringLiteral("anchor"));
    // Label 2 on the first page is entry 3, the last one. Deleting it leaves no entry 3, so the
    // selection falls back to entry 2.
    click_colour(2);
    click(g.Command2);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(97) + QStringLiteral("\n\n''3 / COLOUR 3'' ?"));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(98));
    // No answer was queued, and the deletion goes ahead with button 1 as the default.
    EXPECT_EQ(env.dialogs.messages[0].default_button, 1);
    EXPECT_EQ(page(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Card.Selected_Entry, 2);
    EXPECT_EQ(g.Label2->text(), QStringLiteral("2"));
    EXPECT_TRUE(Card.Card_Changed);

    env.dialogs.answers.push_back(Answer::No);
    click(g.Command2);
    EXPECT_EQ(Card.table.count(), 2);

    click(g.Command2);
    click(g.Command2);
    EXPECT_EQ(Card.table.count(), 0);
    // Zero means that no entry can be selected in an empty table; changing and deleting are
    // disabled along with it.
    EXPECT_EQ(Card.Selected_Entry, 0);
    EXPECT_FALSE(g.Command2->isEnabled());
    EXPECT_FALSE(g.Command3->isEnabled());
    EXPECT_EQ(cards::Read_Card(QStringLiteral("anchor")).count(), 3); // not saved yet
}

TEST_F(Editor, APageThatReachesPastTheThousandthColourHidesTheRest) {
    write_card(QStringLiteral("Grande"), numbered_colours(1000));
    Generador& g = window();
    open_card(QStringLiteral("Grande"));
    // 1000 / 5 = 200 positions. At 198 the page starts after entry 990, so ten labels show 991 to
    // 1000 and the other ten are hidden. At 200 it starts after entry 1000 and nothing is left to
    // show.
    EXPECT_EQ(g.scroll->maximum(), 200);
    g.scroll->setValue(198);
    EXPECT_EQ(page(), numbers(991, 1000));
    g.scroll->setValue(200);
    EXPECT_TRUE(page().isEmpty());

    // A full card takes no more colours: the user is told and no dialog opens.
    bool seen = false;
    // The empty handler is there only to set `seen` if the dialog should appear after all.
    when_modal<Color_Entry_Dialog>([](Color_Entry_Dialog&) {}, &seen);
    click(g.Command1);
    QApplication::processEvents();
    EXPECT_FALSE(seen);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(148));
    EXPECT_FALSE(Card.Card_Changed);
}

TEST_F(Editor, ANewCardIsCreatedListedAndOpened) {
    Generador& g = window();
    open_card(QStringLiteral("anchor"));
    // The flag is set directly to stand for an unsaved edit, which is what makes the next click
    // ask a question.
    Card.Card_Changed = true;

    // Unsaved changes: declining keeps everything.
    env.dialogs.answers.push_back(Answer::No);
    click(g.Command5);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(101) + u'\n' + shipped(102));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);

    bool seen = false;
    when_modal<Form_paleta>(
        [](Form_paleta& d) {
            QTest::keyClicks(d.Text1, QStringLiteral("  madeira "));
            QTest::keyClick(d.Text1, Qt::Key_Return);
        },
        &seen);
    // The answer is queued before the click, since the question about unsaved changes comes up
    // inside it, ahead of the dialog.
    env.dialogs.answers.push_back(Answer::Yes);
    click(g.Command5);
    EXPECT_TRUE(seen);
    // The name was typed with blanks around it and in small letters; the card is listed trimmed
    // and with a capital.
    EXPECT_NE(item(QStringLiteral("Madeira")), nullptr);
    EXPECT_EQ(Card.Current_Card, QStringLiteral("Madeira"));
    EXPECT_EQ(Card.table.count(), 0);
    EXPECT_FALSE(Card.Card_Changed);
    EXPECT_TRUE(page().isEmpty());
    EXPECT_TRUE(g.Bloqueo->isEnabled());
    EXPECT_TRUE(g.Command1->isEnabled());
    EXPECT_FALSE(g.Command2->isEnabled());
    EXPECT_EQ(g.Label4->text(), shipped(107) + QStringLiteral(" Madeira (0)."));

    // Cancelled: nothing is opened.
    when_modal<Form_paleta>([](Form_paleta& d) { d.reject(); }, &seen);
    click(g.Command5);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Card.Current_Card, QStringLiteral("Madeira"));
}

TEST_F(Editor, ANewCardMayTakeTheNameOfADeletedOne) {
    Generador& g = window();
    open_card(QStringLiteral("anchor"));
    // The chosen card is the one deleted, not the open one: anchor stays open throughout.
    click_card(QStringLiteral("Dmc"));
    click(g.Command4);
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(99) + QStringLiteral(" Dmc"));
    EXPECT_EQ(env.dialogs.messages[0].default_button, 2);
    // With no answer queued and button 2 as the default, the file survives. The second click gets
    // an explicit Yes.
    EXPECT_TRUE(platform::files::exists(card_path(QStringLiteral("Dmc"))));

    env.dialogs.answers.push_back(Answer::Yes);
    click(g.Command4);
    EXPECT_FALSE(platform::files::exists(card_path(QStringLiteral("Dmc"))));
    EXPECT_EQ(g.List1->count(), 2);
    // The choice is not cleared by the deletion. A new card called Dmc therefore leaves
    // Card.Selected_Card the same before and after the dialog, so a comparison of the two names
    // could not tell that a card was created.
    EXPECT_EQ(Card.Selected_Card, QStringLiteral("Dmc"));
    EXPECT_EQ(Card.Current_Card, QStringLiteral("anchor"));

    // The new card has the name the list still remembers, and is opened all the same.
    bool seen = false;
    when_modal<Form_paleta>(
        [](Form_paleta& d) {
            QTest::keyClicks(d.Text1, QStringLiteral("dmc"));
            QTest::keyClick(d.Text1, Qt::Key_Return);
        },
        &seen);
    click(g.Command5);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Card.Current_Card, QStringLiteral("Dmc"));
    EXPECT_EQ(Card.table.count(), 0);
    EXPECT_EQ(g.List1->count(), 3);
    EXPECT_EQ(platform::files::size(card_path(QStringLiteral("Dmc"))), 43);
}

TEST_F(Editor, ClosingAsksAboutUnsavedChangesAfterClosingTheSampleChart) {
    Generador& g = window();
    open_card(QStringLiteral("Dmc"));
    click(g.Command6);
    ASSERT_NE(g.sample_chart(), nullptr);
    EXPECT_TRUE(g.sample_chart()->isVisible());
    EXPECT_TRUE(Samples.Sample_Chart_Open);
    // The chart is still open here, so the attempt to close has both a chart to close and changes
    // to ask about.
    click(g.Command2); // a colour deleted: the card has changes

    env.dialogs.answers.push_back(Answer::No);
    EXPECT_FALSE(g.close());
    EXPECT_TRUE(g.isVisible());
    // Declining keeps the editor open but does not bring the chart back. The chart object still
    // exists after it closes, which is why it can be queried here.
    EXPECT_FALSE(g.sample_chart()->isVisible());
    EXPECT_FALSE(Samples.Sample_Chart_Open);
    // back() is used because the question about deleting the colour was recorded earlier.
    EXPECT_EQ(env.dialogs.messages.back().text, shipped(108) + QStringLiteral(" Dmc"));
    EXPECT_EQ(env.dialogs.messages.back().default_button, 2);

    env.dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(g.close());
    // Agreeing to close drops the changes: the file still has all 25 colours.
    EXPECT_EQ(cards::Read_Card(QStringLiteral("Dmc")).count(), 25);
}

TEST_F(Editor, ACommandLineIsRefusedWithANoticeAndTheWindowCloses) {
    platform::program::set_command_line(QStringLiteral("/home/ana/Dmc.cck"));
    // The window closes as it becomes active, so it is shown and activated without waiting for
    // it to stay so.
    w = std::make_unique<Generador>();
    Generador& g = *w;
    g.show();
    g.activateWindow();
    // Waiting runs the event loop, which the window needs to become active and give its notice.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !env.dialogs.messages.empty(); }));
    ASSERT_EQ(env.dialogs.messages.size(), 1u);
    EXPECT_EQ(env.dialogs.messages[0].text, shipped(104));
    EXPECT_EQ(env.dialogs.messages[0].title, shipped(105));
    EXPECT_EQ(env.dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(Card.table.count(), 0);
}

TEST_F(Editor, CtrlAltLStartsTheLanguageEditor) {
    Generador& g = window();
    // The key goes to the list and not to the window, which shows that the shortcut also works
    // while a child has the focus.
    QTest::keyClick(g.List1, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(env.started.size(), 1u);
    EXPECT_EQ(env.started[0].program_path,
              env.folder() + QString::fromLatin1(common::Language_Editor_Program))
        << env.started[0].program_path.toStdString();
    // Qt compares a null and an empty string as equal, so this accepts either form of an empty
    // command line.
    EXPECT_EQ(env.started[0].command_line, QString());
}
