/*
 * Exercises the palette control inside a shown host window: it is created by class name, as a host
 * would, driven by simulated mouse and key events, and judged by signals, button states and
 * grabbed pixels. The palette table is shared by the controls in the process, so the fixture
 * empties it before each test and tests add their colours through the control. Adding does not
 * refresh the strip, so a Refresh() follows before buttons are examined. Tests that open a modal
 * window queue their steps beforehand, because opening one blocks the test until it closes.
 */
#include "palette/colour_sheet.h"
#include "palette/informa.h"
#include "palette/name_form.h"
#include "palette/paletero.h"
#include "palette/popup_panel.h"
#include "platform/call_error.h"
#include "platform/components.h"
#include "platform/testing/shown_window.h"
#include "platform/testing/test_environment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using palette::Paletero;

namespace {

// Runs `step` on the modal window once it is open.
void when_modal(const std::function<void(QWidget*)>& step) {
    // The call that opens the window does not return until it closes, so the step is queued first
    // and runs inside the window's own event loop. The step has to close the window, or the test
    // would hang.
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        step(modal);
    });
}

class PaleteroTest : public ::testing::Test {
protected:
    platform::testing::Test_Environment env;
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    Paletero* control = nullptr;

    void SetUp() override {
        palette::palette_table().clear_all();
        host->resize(1100, 200);
        platform::testing::show_active(*host);
        control = make(900);
    }

    Paletero* make(int width, const platform::Property_Bag* saved = nullptr) {
        QWidget* widget = platform::components::create(QString::fromLatin1(Paletero::Class_Name),
                                                       host.get(), saved);
        auto* p = qobject_cast<Paletero*>(widget);
        EXPECT_NE(p, nullptr);
        platform::testing::show_active(*p);
        // The widget is already shown, so the resize is handled at once and the strip has its size
        // when make() returns.
        p->resize(width, 87);
        return p;
    }

    int add(const QString& code, std::uint8_t r = 10, std::uint8_t g = 20, std::uint8_t b = 30) {
        return control->Añade_Color(r, g, b, code, QStringLiteral("Nombre ") + code,
                                    QStringLiteral("DMC"));
    }
    void fill(int count) {
        // The red value is the slot number when the table starts empty, so each button can be told
        // by its colour: slot 3 is (3, 20, 30).
        for (int k = 1; k <= count; ++k) add(QString::number(k), static_cast<std::uint8_t>(k));
        control->Refresh();
    }

    QPoint centre(int slot, Paletero* on = nullptr) {
        return (on ? on : control)->button_rect(slot).center();
    }
    void click(int slot, Qt::MouseButton button = Qt::LeftButton, Paletero* on = nullptr) {
        Paletero* p = on ? on : control;
        QTest::mouseClick(p->sheet(), button, {}, centre(slot, p));
    }
    void drag(int from, QPoint to) {
        // All three events go to the sheet, wherever the end point lies, which lets a test let go
        // outside the visible strip.
        QTest::mousePress(control->sheet(), Qt::LeftButton, {}, centre(from));
        QTest::mouseMove(control->sheet(), to);
        QTest::mouseRelease(control->sheet(), Qt::LeftButton, {}, to);
    }
    QColor pixel(QPoint at_on_sheet) {
        // The grab renders the sheet alone, so neither the clipping of the strip nor the popup
        // panel over it affects the colour.
        return control->sheet()->grab().toImage().pixelColor(at_on_sheet);
    }
};

} // namespace

TEST_F(PaleteroTest, TheStripSizesToItsControl) {
    // The strip is held between 200 and 799, and the scroll range is 796 less the strip, never
    // below 0: 150 gives 200 and 596, while 797 gives 0 with the bar still shown.
    const struct {
        int width;
        int strip;
        bool scroll_shown;
        int scroll_max;
    } cases[] = {{150, 200, true, 596}, {500, 500, true, 296}, {797, 797, true, 0},
                 {799, 799, true, 0},   {800, 799, false, 0},  {900, 799, false, 0}};
    for (const auto& c : cases) {
        // Starts from a scrolled strip where the range allows it, so the value of 0 afterwards
        // comes from the resize.
        control->scroll_bar()->setValue(5);
        control->resize(c.width, 50);
        EXPECT_EQ(control->height(), 87) << c.width;
        EXPECT_EQ(control->strip_panel()->width(), c.strip) << c.width;
        EXPECT_EQ(control->scroll_bar()->isVisible(), c.scroll_shown) << c.width;
        EXPECT_EQ(control->scroll_bar()->width(), c.strip - 35) << c.width;
        EXPECT_EQ(control->scroll_bar()->minimum(), 0) << c.width;
        EXPECT_EQ(control->scroll_bar()->maximum(), c.scroll_max) << c.width;
        EXPECT_EQ(control->scroll_bar()->value(), 0) << c.width;
    }
    control->resize(500, 87);
    control->scroll_bar()->setValue(100);
    EXPECT_EQ(control->sheet()->x(), -100);
}

TEST_F(PaleteroTest, ButtonsStandAtTheirSlotPlacesWithGaps) {
    EXPECT_EQ(control->count_label()->text(), QStringLiteral("0"));
    add(QStringLiteral("310"), 200, 10, 10);
    add(QStringLiteral("2"));
    add(QStringLiteral("3"));
    add(QStringLiteral("4"));
    add(QStringLiteral("5"), 10, 200, 10);
    // Freeing slots 2 to 4 leaves 5 where it was: buttons do not close up over a gap.
    for (int k : {2, 3, 4}) control->Borra_color(k);
    control->Refresh();

    EXPECT_EQ(control->count_label()->text(), QStringLiteral("2"));
    EXPECT_EQ(control->Numero_Colores(), 2);
    for (int k = 1; k <= 126; ++k) EXPECT_EQ(control->button_shown(k), k == 1 || k == 5) << k;
    EXPECT_EQ(control->button_rect(1), QRect(2, 2, 17, 19));
    EXPECT_EQ(control->button_rect(5), QRect(20, 22, 17, 19));
    EXPECT_EQ(control->button_rect(126), QRect(2 + 18 * 41, 42, 17, 19));
    EXPECT_EQ(control->button_tooltip(1), QStringLiteral("DMC: 310 / Nombre 310"));

    EXPECT_EQ(pixel(centre(1)), QColor(200, 10, 10));
    EXPECT_EQ(pixel(centre(5)), QColor(10, 200, 10));
    EXPECT_NE(pixel(centre(3)), QColor(10, 20, 30)); // hidden in place
}

TEST_F(PaleteroTest, DraggingAColourOntoAnotherRaisesSalto) {
    fill(20);
    QSignalSpy salto(control, &Paletero::Salto);
    drag(7, centre(12));
    ASSERT_EQ(salto.count(), 1);
    EXPECT_EQ(salto[0][0].toInt(), 7);
    EXPECT_EQ(salto[0][1].toInt(), 12);
    EXPECT_EQ(control->Color_Seleccionado(), 12);

    // A plain click is a drop of the button on itself, so origin and target are both 7.
    click(7);
    ASSERT_EQ(salto.count(), 2);
    EXPECT_EQ(salto[1][0].toInt(), 7);
    EXPECT_EQ(salto[1][1].toInt(), 7);
    EXPECT_EQ(control->Color_Seleccionado(), 7);

    // Let go on the cloth between buttons, on a free slot or off the strip: nothing happens.
    control->Borra_color(30 - 10); // slot 20 freed
    control->Refresh();
    // (1, 1) lies before the first button, slot 20 was just freed, slot 25 was never filled and x
    // = 700 is past the clipped strip.
    for (QPoint to : {QPoint(1, 1), centre(20), centre(25), QPoint(700, 30)}) {
        // The selection is put back to 3 on each round, so a drag that selected its source or
        // target would show.
        control->Color_Seleccionado(3);
        control->resize(300, 87); // the sheet beyond x = 268 is clipped away
        drag(2, to);
        EXPECT_EQ(salto.count(), 2) << to.x() << "," << to.y();
        EXPECT_EQ(control->Color_Seleccionado(), 3);
    }
}

TEST_F(PaleteroTest, ARightClickSelectsAndOpensThePanelWithoutAnEvent) {
    fill(126);
    QSignalSpy salto(control, &Paletero::Salto);
    QSignalSpy changed(control, &Paletero::PropertyChanged);
    EXPECT_FALSE(control->popup_panel()->isVisible());
    click(7, Qt::RightButton);
    EXPECT_EQ(control->Color_Seleccionado(), 7);
    EXPECT_TRUE(control->popup_panel()->isVisible());
    // Slot 7 is in the third column with its left edge at 38, so the panel stands at 56; its y
    // stays 2 whatever the button's row.
    EXPECT_EQ(control->popup_panel()->x(), control->button_rect(7).left() + 18);
    EXPECT_EQ(control->popup_panel()->y(), 2);
    EXPECT_EQ(salto.count(), 0);
    EXPECT_GE(changed.count(), 1);

    // A click on the cloth hides it.
    QTest::mouseClick(control->sheet(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(control->popup_panel()->isVisible());

    // Near the right end of a narrow strip the panel opens to the button's left.
    control->resize(300, 87);
    // Slot 40 starts at 236. To its right the panel would end at 236 + 18 + 136 = 390, past the
    // 265 pixels of the scroll bar, so it goes to 98.
    click(40, Qt::RightButton);
    EXPECT_EQ(control->popup_panel()->x(), control->button_rect(40).left() - 136 - 2);
    // Scrolled, the panel still stands beside the button as the user sees it.
    control->scroll_bar()->setValue(400);
    // Slot 70 starts at 416 on the sheet and shows at 16 once scrolled by 400, so there is room on
    // its right and the panel stands at 34.
    click(70, Qt::RightButton);
    const int seen_left = control->button_rect(70).left() - 400;
    EXPECT_EQ(control->popup_panel()->x(), seen_left + 18);
    control->scroll_bar()->setValue(401);
    EXPECT_FALSE(control->popup_panel()->isVisible());
}

TEST_F(PaleteroTest, EveryVisiblePanelButtonRaisesSubMenuWithItsNumber) {
    fill(3);
    QSignalSpy submenu(control, &Paletero::SubMenu);
    EXPECT_FALSE(control->popup_button(9)->isVisibleTo(control->popup_panel()));
    // Option 9 has no visible button, and 6 opens a form that blocks, so it has its own test.
    for (int opcion : {1, 2, 3, 4, 5, 7, 8, 10}) {
        // Each choice hides the panel, so it is opened again every round; takeFirst() empties the
        // spy, which keeps the expected count at 1.
        click(2, Qt::RightButton);
        ASSERT_TRUE(control->popup_button(opcion)->isVisible()) << opcion;
        QTest::mouseClick(control->popup_button(opcion), Qt::LeftButton);
        EXPECT_FALSE(control->popup_panel()->isVisible()) << opcion;
        ASSERT_EQ(submenu.count(), 1) << opcion;
        EXPECT_EQ(submenu.takeFirst()[0].toInt(), opcion);
    }
}

TEST_F(PaleteroTest, TheNameFormStoresAtMost32CharactersOnlyWhenAccepted) {
    fill(3);
    QSignalSpy submenu(control, &Paletero::SubMenu);
    click(2, Qt::RightButton);

    // Closed without accepting: nothing changes, and option 6 still follows the form.
    when_modal([](QWidget* modal) {
        auto* form = qobject_cast<palette::Name_Form*>(modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("TXT"));
        EXPECT_EQ(form->name_box()->text(), QStringLiteral("Nombre 2"));
        form->name_box()->setText(QStringLiteral("otro"));
        // Escape rejects the dialog, so the text set in the box never reaches the table.
        QTest::keyClick(form, Qt::Key_Escape);
    });
    QTest::mouseClick(control->popup_button(6), Qt::LeftButton);
    EXPECT_EQ(control->Pal_Nombre(2), QStringLiteral("Nombre 2"));
    ASSERT_EQ(submenu.count(), 1);
    EXPECT_EQ(submenu.takeFirst()[0].toInt(), 6);
    EXPECT_FALSE(control->popup_panel()->isVisible());

    click(2, Qt::RightButton);
    const QString typed = QString(30, u'a') + QStringLiteral("bcdef"); // 35 characters
    when_modal([typed](QWidget* modal) {
        auto* form = qobject_cast<palette::Name_Form*>(modal);
        ASSERT_NE(form, nullptr);
        form->name_box()->clear();
        QTest::keyClicks(form->name_box(), typed + QStringLiteral("ghi"));
        EXPECT_EQ(form->name_box()->text(), typed); // the box takes 35
        form->maker_box()->setText(QStringLiteral("  Anchor  "));
        QTest::keyClick(form->name_box(), Qt::Key_Return);
    });
    QTest::mouseClick(control->popup_button(6), Qt::LeftButton);
    // Of the 35 accepted characters the record keeps 32: thirty times a, then bc.
    EXPECT_EQ(control->Pal_Nombre(2), typed.left(32));
    EXPECT_EQ(control->Pal_Marca(2), QStringLiteral("Anchor"));
    EXPECT_EQ(control->Pal_Codigo(2), QStringLiteral("2"));
    EXPECT_EQ(control->button_tooltip(2), QStringLiteral("Anchor: 2 / ") + typed.left(32));
    EXPECT_EQ(submenu.count(), 1);
}

TEST_F(PaleteroTest, MarksShowOnTheirSlotAndOutliveItsColour) {
    add(QStringLiteral("A"), 10, 20, 30);
    add(QStringLiteral("B"), 10, 20, 30);
    add(QStringLiteral("C"), 10, 20, 30);
    add(QStringLiteral("D"), 10, 20, 30);
    add(QStringLiteral("E"), 10, 20, 30);
    control->Refresh();
    const QPoint mark_spot = centre(5);
    // The plain colour before marking is the baseline; all five colours are the same, so it also
    // serves for slot 5 when refilled below.
    EXPECT_EQ(pixel(mark_spot), QColor(10, 20, 30));

    control->Marcar(1005, 3); // a square mark
    EXPECT_EQ(control->Lee_Marca(5), 3);
    EXPECT_NE(pixel(mark_spot), QColor(10, 20, 30));
    // The call with 12 leaves the mark at 3, and 5 and 1005 reach the same mark.
    control->Marcar(5, 12);
    EXPECT_EQ(control->Lee_Marca(1005), 3);
    EXPECT_EQ(control->Lee_Marca(0), 0);

    control->Borra_color(5);
    EXPECT_FALSE(control->button_shown(5));
    EXPECT_EQ(control->Lee_Marca(5), 3);
    control->Borra_todos();
    EXPECT_EQ(control->Lee_Marca(5), 3);
    for (const char* code : {"1", "2", "3", "4", "5"}) add(QString::fromLatin1(code), 10, 20, 30);
    control->Refresh();
    EXPECT_TRUE(control->button_shown(5));
    EXPECT_NE(pixel(mark_spot), QColor(10, 20, 30));

    control->Des_Marcar_Todos();
    EXPECT_EQ(pixel(mark_spot), QColor(10, 20, 30));
}

TEST_F(PaleteroTest, TheSelectionBlinksEvery250Milliseconds) {
    fill(5);
    EXPECT_EQ(control->blink_timer()->interval(), 250);
    EXPECT_TRUE(control->blink_timer()->isActive());
    // Ticks are made by hand from here, so the timer must not add its own between the checks.
    control->blink_timer()->stop();
    control->Color_Seleccionado(3);
    // The corner pixel belongs to the border, so without one it shows the button's own colour.
    const QPoint frame = control->button_rect(3).topLeft();
    control->blink();
    EXPECT_FALSE(control->button_border(3));
    EXPECT_EQ(pixel(frame), QColor(3, 20, 30));
    control->blink();
    EXPECT_TRUE(control->button_border(3));
    EXPECT_NE(pixel(frame), QColor(3, 20, 30));
    // This third tick takes the border off again, so that only the refresh can have brought it
    // back.
    control->blink();
    control->Refresh(); // every button gets its border back
    EXPECT_TRUE(control->button_border(3));

    // Blinking with no selection, or with a saved one outside the palette, changes nothing.
    for (int saved : {0, 127, 255}) {
        platform::Property_Bag bag;
        bag.Write(QStringLiteral("Color_seleccionado"), saved, 0);
        control->ReadProperties(bag);
        EXPECT_EQ(control->Color_Seleccionado(), saved);
        control->blink();
        control->blink();
        control->Refresh();
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(control->button_border(k));
    }
}

TEST_F(PaleteroTest, TwoControlsShareTheTableButNotSelectionOrMarks) {
    Paletero* second = make(500);
    add(QStringLiteral("310"));
    add(QStringLiteral("321"));
    second->Refresh();
    EXPECT_EQ(second->Pal_Codigo(2), QStringLiteral("321"));
    EXPECT_TRUE(second->button_shown(2));
    EXPECT_EQ(second->Numero_Colores(), 2);
    EXPECT_EQ(control->Numero_Colores(), 0); // not refreshed yet

    click(1, Qt::LeftButton, second);
    control->Marcar(2, 4);
    EXPECT_EQ(second->Color_Seleccionado(), 1);
    EXPECT_EQ(control->Color_Seleccionado(), 0);
    EXPECT_EQ(second->Lee_Marca(2), 0);
    EXPECT_EQ(control->Lee_Marca(2), 4);

    second->Borra_color(1);
    // The lookup reads the shared table, so the colour freed through the other control is gone
    // here without a refresh.
    EXPECT_EQ(control->Pal_Codigo(1), QString());
}

TEST_F(PaleteroTest, PropertiesPersistUnderTheirKeys) {
    platform::Property_Bag fresh;
    control->WriteProperties(fresh);
    // A new control 900 pixels wide differs from the defaults only in its width.
    EXPECT_EQ(fresh.values().keys(), QStringList{QStringLiteral("ScaleWidth")});
    EXPECT_FLOAT_EQ(fresh.values().value(QStringLiteral("ScaleWidth")).toFloat(), 900.0f);
    EXPECT_FALSE(control->Enabled());

    fill(4);
    control->Color_Seleccionado(3);
    control->Enabled(true);
    platform::Property_Bag bag;
    control->WriteProperties(bag);
    EXPECT_EQ(bag.Read(QStringLiteral("Enabled"), false).toBool(), true);
    EXPECT_EQ(bag.Read(QStringLiteral("Numero_Colores"), 0).toInt(), 4);
    EXPECT_EQ(bag.Read(QStringLiteral("Color_seleccionado"), 0).toInt(), 3);
    EXPECT_FALSE(bag.contains(QStringLiteral("ScaleMode")));

    Paletero* restored = make(900, &bag);
    EXPECT_TRUE(restored->Enabled());
    EXPECT_EQ(restored->Color_Seleccionado(), 3);
    EXPECT_EQ(restored->ScaleMode(), 3);
    EXPECT_DOUBLE_EQ(restored->ScaleWidth(), 900.0);

    // The count is saved with the properties, yet writing it through the control throws.
    EXPECT_THROW(restored->Numero_Colores(9), platform::Call_Error);
    // Writing a width switches the scale to mode 0, which keeps 558; choosing twips then computes
    // 900 * 15 = 13500 from the control's width.
    restored->ScaleWidth(558);
    EXPECT_EQ(restored->ScaleMode(), 0);
    EXPECT_DOUBLE_EQ(restored->ScaleWidth(), 558.0);
    restored->ScaleMode(1);
    EXPECT_DOUBLE_EQ(restored->ScaleWidth(), 900.0 * 15);
}

TEST_F(PaleteroTest, EnabledSwitchesTheStripOnlyWhenWritten) {
    fill(3);
    platform::Property_Bag disabled;
    disabled.Write(QStringLiteral("Enabled"), false, true); // stored explicitly as false
    Paletero* loaded = make(900, &disabled);
    QSignalSpy salto(loaded, &Paletero::Salto);
    loaded->Refresh();
    EXPECT_FALSE(loaded->Enabled());
    click(2, Qt::LeftButton, loaded);
    EXPECT_EQ(salto.count(), 1); // still a working strip

    QSignalSpy changed(loaded, &Paletero::PropertyChanged);
    // The flag already reads false, but writing it is what disables the strip, and it is reported
    // although the value is the same.
    loaded->Enabled(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QStringLiteral("Enabled"));
    click(3, Qt::LeftButton, loaded);
    // No step is queued for a modal window here: if the disabled button opened the list, the test
    // would not get past this click.
    QTest::mouseClick(loaded->list_button(), Qt::LeftButton);
    EXPECT_EQ(salto.count(), 1);
    EXPECT_EQ(loaded->Color_Seleccionado(), 2);
    loaded->Enabled(true);
    click(3, Qt::LeftButton, loaded);
    EXPECT_EQ(salto.count(), 2);
}

TEST_F(PaleteroTest, TheStripFollowsTheListOrderUnlessTheCheckBoxIsTicked) {
    add(QStringLiteral("1"));
    // Names are given against slot order, Zafiro in slot 1 and Ambar in slot 2, so sorting by name
    // swaps the two buttons.
    control->Modifica_Color(1, 1, 1, 1, QStringLiteral("1"), QStringLiteral("Zafiro"),
                            QStringLiteral("DMC"));
    add(QStringLiteral("2"));
    control->Modifica_Color(2, 2, 2, 2, QStringLiteral("2"), QStringLiteral("Ambar"),
                            QStringLiteral("DMC"));
    control->Refresh();
    // Sort the list by name and close it.
    when_modal([](QWidget* modal) {
        auto* list = qobject_cast<palette::Informa*>(modal);
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->heading(1), Qt::LeftButton);
        list->close();
    });
    control->Informacion_Show();
    EXPECT_EQ(control->button_rect(2).topLeft(), QPoint(2, 2));
    EXPECT_EQ(control->button_rect(1).topLeft(), QPoint(2, 22));

    // Ticking the box sets the list's order aside without losing it: unticking below brings the
    // swapped places back.
    QTest::mouseClick(control->order_check(), Qt::LeftButton);
    EXPECT_TRUE(control->order_check()->isChecked());
    EXPECT_EQ(control->button_rect(1).topLeft(), QPoint(2, 2));
    EXPECT_EQ(control->button_rect(2).topLeft(), QPoint(2, 22));

    // A new control puts the shared order back to slot order.
    QTest::mouseClick(control->order_check(), Qt::LeftButton);
    EXPECT_EQ(control->button_rect(1).topLeft(), QPoint(2, 22));
    make(400);
    EXPECT_EQ(palette::strip_shared().Display_Order[1], 1);
}

TEST_F(PaleteroTest, ClosingTheListRaisesSaltoForTheSelectionOrThePick) {
    fill(6);
    QSignalSpy salto(control, &Paletero::Salto);
    control->Color_Seleccionado(3);
    // Closing without a pick hands back slot 3, with which the list was opened, so Salto is raised
    // for it.
    when_modal([](QWidget* modal) { modal->close(); });
    QTest::mouseClick(control->list_button(), Qt::LeftButton);
    ASSERT_EQ(salto.count(), 1);
    EXPECT_EQ(salto[0][0].toInt(), 3);
    EXPECT_EQ(salto[0][1].toInt(), 3);

    control->Color_Seleccionado(0);
    when_modal([](QWidget* modal) { modal->close(); });
    control->Informacion_Show();
    EXPECT_EQ(salto.count(), 1);

    when_modal([](QWidget* modal) {
        auto* list = qobject_cast<palette::Informa*>(modal);
        ASSERT_NE(list, nullptr);
        // Opening the list returns it to slot order, so row 5 is slot 5.
        QTest::mouseDClick(list->sheet(), Qt::LeftButton, {},
                           list->cell_centre(5, palette::Informa::Cell_Designacion));
    });
    control->Informacion_Show();
    ASSERT_EQ(salto.count(), 2);
    EXPECT_EQ(salto[1][0].toInt(), 5);
    EXPECT_EQ(control->Color_Seleccionado(), 5);

    // A saved selection outside the palette opens the list with nothing picked.
    platform::Property_Bag bag;
    bag.Write(QStringLiteral("Color_seleccionado"), 200, 0);
    control->ReadProperties(bag);
    when_modal([](QWidget* modal) { modal->close(); });
    control->Informacion_Show();
    EXPECT_EQ(salto.count(), 2);
}

TEST_F(PaleteroTest, ClearingTheWholePaletteHidesEveryButton) {
    fill(10);
    control->Color_Seleccionado(4);
    // The spy is set up after the selection, so the one change it counts comes from clearing the
    // palette.
    QSignalSpy changed(control, &Paletero::PropertyChanged);
    control->Borra_todos();
    EXPECT_EQ(control->Color_Seleccionado(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(control->count_label()->text(), QStringLiteral("0"));
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(control->button_shown(k));
}

TEST_F(PaleteroTest, LoadingAPaletteRefreshesTheStripAndSelects) {
    fill(3);
    ASSERT_EQ(control->Guarda_Paleta(env.path(QStringLiteral("p.pck"))), 0);
    // Emptied first, so the colours and the selection seen below can only come from loading the
    // file.
    control->Borra_todos();
    EXPECT_EQ(control->Cargar_Paleta(env.path(QStringLiteral("p.pck"))), 0);
    // Loading selects slot 1 and refreshes the strip without a further call.
    EXPECT_EQ(control->Color_Seleccionado(), 1);
    EXPECT_EQ(control->count_label()->text(), QStringLiteral("3"));
    EXPECT_TRUE(control->button_shown(3));
}
