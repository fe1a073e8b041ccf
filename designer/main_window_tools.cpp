// The grid's mouse events and the drawing tools of the main window: the pen in every stitch kind,
// the rectangle, line and ellipse with their rubber-band previews, the fills, the block selection
// and the stamp, the pipette and the re-centre. Every press, move and release goes through the
// tool table by Current_Tool + Current_Stitch_Kind.

#include "designer/main_window.h"

#include "designer/block_copy.h"
#include "designer/flood_fill.h"
#include "designer/program_state.h"
#include "grid/pantalla.h"
#include "palette/paletero.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace designer {

namespace {

constexpr int Right_Button = 2;
constexpr int Text_Rectangle_Wait = 113;
constexpr int Text_Ellipse_Wait = 114;

} // namespace

void Cvd::register_tools() {
    tools_.set(tool::Pen, {
                              [this](int, int X, int Y) {
                                  Pantalla->Undo_Reset();
                                  Pantalla->ADD_Punto(Current_Stitch_Kind, X, Y, Current_Colour);
                              },
                              [this](int, int X, int Y) {
                                  Textxy->setText(Cell_Label(X, Y));
                                  Pantalla->ADD_Punto(Current_Stitch_Kind, X, Y, Current_Colour);
                              },
                              {},
                          });
    tools_.set(tool::Rectangle,
               {
                   [this](int, int X, int Y) {
                       Pantalla->Undo_Reset();
                       drag_.start(X, Y);
                       Pantalla->Cuadrado_ON(X, Y, X, Y);
                   },
                   [this](int, int X, int Y) {
                       Textxy->setText(Size_Label(X, Y, drag_.Drag_Start_X, drag_.Drag_Start_Y));
                       drag_.second(X, Y);
                       Pantalla->Cuadrado(drag_.Drag_Start_X, drag_.Drag_Start_Y, X, Y);
                   },
                   [this](int, int, int) {
                       Pantalla->Cuadrado_OFF();
                       Commit_Rectangle();
                   },
               });
    tools_.set(tool::Line,
               {
                   [this](int, int X, int Y) {
                       Pantalla->Undo_Reset();
                       drag_.start(X, Y);
                       Pantalla->Linea_ON(X, Y, X, Y);
                   },
                   [this](int, int X, int Y) {
                       Textxy->setText(Size_Label(X, Y, drag_.Drag_Start_X, drag_.Drag_Start_Y));
                       drag_.second(X, Y);
                       Pantalla->Linea(drag_.Drag_Start_X, drag_.Drag_Start_Y, X, Y);
                   },
                   [this](int, int, int) {
                       Pantalla->Linea_OFF();
                       Commit_Line();
                   },
               });
    tools_.set(tool::Ellipse,
               {
                   [this](int, int X, int Y) {
                       Pantalla->Undo_Reset();
                       drag_.start(X, Y);
                       Pantalla->Circulo_ON(X, Y, X, Y);
                   },
                   [this](int, int X, int Y) {
                       Textxy->setText(Offset_Label(X, Y, drag_.Drag_Start_X, drag_.Drag_Start_Y));
                       drag_.second(X, Y);
                       Pantalla->Circulo(drag_.Drag_Start_X, drag_.Drag_Start_Y, X, Y);
                   },
                   [this](int, int, int) {
                       Pantalla->Circulo_OFF();
                       Commit_Ellipse();
                   },
               });
    tools_.set(tool::Pipette, {
                                  [this](int, int X, int Y) { pick_colours(X, Y, true); },
                                  [this](int, int X, int Y) { pick_colours(X, Y, false); },
                                  [this](int, int, int) { Pipeta->setChecked(false); },
                              });
    tools_.set(tool::Recentre, {{}, {}, [this](int, int X, int Y) { recentre_on(X, Y); }});

    // The fills are one-shot tools that run on the release.
    tools_.set(tool::Fill, {{}, {}, [this](int, int X, int Y) {
                                fill_run(Relleno->isChecked() ? Fill_Kind::Eight_Neighbours
                                                              : Fill_Kind::Four_Neighbours,
                                         X, Y);
                            }});
    tools_.set(tool::Fifth,
               {{}, {}, [this](int, int X, int Y) { fill_run(Fill_Kind::Tool_Five, X, Y); }});

    // The block selection: the press does not empty the journal, so after a copy Undo still
    // undoes the step before it (a cut empties it itself).
    tools_.set(tool::Copy_Cut,
               {
                   [this](int, int X, int Y) {
                       drag_.start(X, Y);
                       Pantalla->Cuadrado_ON(X, Y, X, Y);
                   },
                   [this](int, int X, int Y) {
                       Textxy->setText(Count_Label(X, Y, drag_.Drag_Start_X, drag_.Drag_Start_Y));
                       drag_.second(X, Y);
                       Pantalla->Cuadrado(drag_.Drag_Start_X, drag_.Drag_Start_Y, X, Y);
                   },
                   [this](int, int X, int Y) { end_block_selection(X, Y); },
               });

    // The stamp: each click stamps the block once more, as its own undo step.
    tools_.set(tool::Stamp, {
                                [this](int, int X, int Y) {
                                    Pantalla->Undo_Reset();
                                    Textxy->setText(Block_Label(X, Y));
                                    Pantalla->Img_ON();
                                    Pantalla->Cuadrado_ON(X, Y, X + Motif_Width, Y + Motif_Height);
                                    Pantalla->Cuadrado(X, Y, X + Motif_Width, Y + Motif_Height);
                                },
                                [this](int, int X, int Y) {
                                    Textxy->setText(Block_Label(X, Y));
                                    Pantalla->Cuadrado(X, Y, X + Motif_Width, Y + Motif_Height);
                                },
                                [this](int, int X, int Y) {
                                    Textxy->setText(Block_Label(X, Y));
                                    Pantalla->Cuadrado_OFF();
                                    Pantalla->Img_OFF();
                                    Pegar(X, Y);
                                },
                            });
}

void Cvd::Pantalla_MouseDown(int Button, int X, int Y) {
    Textxy->setText(Cell_Label(X, Y));
    const int value = Current_Tool + Current_Stitch_Kind;
    // The right button paints with the eraser for the length of its stroke.
    if (Button == Right_Button) {
        Borrado->setChecked(true);
        Borrado->repaint();
    }
    tools_.dispatch(value, Mouse_Phase::Press, Button, X, Y);
}

void Cvd::Pantalla_MouseMove(int Button, int X, int Y) {
    if (Button == 0) {
        Textxy->setText(Cell_Label(X, Y));
        return;
    }
    tools_.dispatch(Current_Tool + Current_Stitch_Kind, Mouse_Phase::Move, Button, X, Y);
}

void Cvd::Pantalla_MouseUp(int Button, int X, int Y) {
    Textxy->setText(Cell_Label(X, Y));
    Button_Undo->setEnabled(true);
    const int value = Current_Tool + Current_Stitch_Kind;
    Design_Saved = false;
    tools_.dispatch(value, Mouse_Phase::Release, Button, X, Y);
    if (Button == Right_Button) Borrado->setChecked(false);
    // A close asked during a fill comes now that the fill is over.
    if (close_after_fill_) {
        close_after_fill_ = false;
        close();
    }
}

// The fill run of a release: the pen comes back first (the fill is a one-shot tool), then the run
// keeps the grid, the menus, the drawing tools and the palette switched off while it yields.
void Cvd::fill_run(Fill_Kind kind, int X, int Y) {
    Pinta[0]->setChecked(true);
    relleno_->Fill_Run(kind, X, Y);
}

void Cvd::end_block_selection(int X, int Y) {
    Pantalla->Cuadrado_OFF();
    Textxy->setText(Count_Label(X, Y, drag_.Drag_Start_X, drag_.Drag_Start_Y));
    drag_.second(X, Y);
    if (Check1->isChecked())
        Crea_Copiar(drag_.Drag_Start_X, drag_.Drag_Start_Y, drag_.Drag_End_X, drag_.Drag_End_Y);
    if (Check2->isChecked())
        Crea_Cortar(drag_.Drag_Start_X, drag_.Drag_Start_Y, drag_.Drag_End_X, drag_.Drag_End_Y);
    Check1->setChecked(false);
    Check2->setChecked(false);
    Draw_Motif_Preview();
}

// The shapes write full crosses in the current colour without drawing; the grid is redrawn once
// when the shape is complete.
void Cvd::plot_full_cross(float X, float Y) {
    Pantalla->ADD_Punto_FAST(1, X, Y, Current_Colour);
}

void Cvd::Commit_Rectangle() {
    drag_.order();
    Espera_Visible(true, Idioma.Lee(Text_Rectangle_Wait));
    designer::Commit_Rectangle(drag_, Relleno->isChecked(),
                               [this](float X, float Y) { plot_full_cross(X, Y); });
    Pantalla->Refresh();
    Espera_Visible(false, QString());
}

void Cvd::Commit_Line() {
    if (designer::Commit_Line(drag_, [this](float X, float Y) { plot_full_cross(X, Y); }))
        Pantalla->Refresh();
}

void Cvd::Commit_Ellipse() {
    Espera_Visible(true, Idioma.Lee(Text_Ellipse_Wait));
    designer::Commit_Ellipse(drag_, Relleno->isChecked(),
                             [this](float X, float Y) { plot_full_cross(X, Y); });
    Pantalla->Refresh();
    Espera_Visible(false, QString());
}

// Marks, on the palette, the colour of every stitch kind the cell holds, each with the mark of its
// kind; the press also offers the full cross's colour as the picked colour.
void Cvd::pick_colours(int X, int Y, bool press) {
    Paletero->Des_Marcar_Todos();
    for (int kind = 1; kind <= 9; ++kind) {
        const int colour = Pantalla->Lee_Punto(kind, X, Y);
        if (press && kind == 1) Picked_Colour = colour;
        // The grid can hold one colour index the palette has no slot for.
        if (colour > palette::Last_Colour_Slot) continue;
        const int slot = Paletero->Busca_Color(
            Paletero->Pal_Rojo(colour), Paletero->Pal_Verde(colour), Paletero->Pal_Azul(colour));
        Paletero->Marcar(slot, kind);
    }
}

void Cvd::recentre_on(int X, int Y) {
    Pantalla->set_Activo(false);
    HS->setValue(X);
    VS->setValue(Y);
    Pantalla->set_Activo(true);
    Pantalla->Refresh();
    Autocentrado->setChecked(false);
}

} // namespace designer
