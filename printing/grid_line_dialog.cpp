/*
 * Lets the user edit four grid-line settings and see their effect at once on a small sample image.
 * The constructor creates the entries, gives them limits and stored values, and draws the first
 * sample; each entry's Click signal then redraws it from all four values. The settings are written
 * only in Aceptar_Click, so closing by Esc leaves them as they were.
 */
#include "printing/grid_line_dialog.h"

#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "platform/rounding.h"
#include "printing/print_settings.h"
#include "printing/window_support.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 340;
constexpr int Height = 222;

} // namespace

int sample_fine_width(int fine) {
    // Never thinner than 1 pixel. Halves go to the even number: 15 gives 1.5 and draws 2, and 25
    // gives 2.5 and also draws 2.
    return static_cast<int>(platform::round_half_even(std::max(fine / 10.0, 1.0)));
}

int sample_thick_width(int thick) {
    // Never thinner than 2 pixels, so thick lines stay distinct from most fine ones. 5 gives 2.5
    // and draws 2, 7 gives 3.5 and draws 4.
    return static_cast<int>(platform::round_half_even(std::max(thick / 2.0, 2.0)));
}

QImage Draw_Line_Sample(int fine, int thick, int step, int stitch) {
    QImage image(Line_Sample_Size, Line_Sample_Size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const int size = Line_Sample_Size;
    p.setPen(QPen(QColor(128, 128, 128), sample_fine_width(fine), Qt::SolidLine, Qt::FlatCap));
    // The last line falls at 200, as the image is 206 wide, which makes 21 lines in each
    // direction.
    for (int at = 0; at <= size; at += 10) {
        p.drawLine(0, at, size, at);
        p.drawLine(at, 0, at, size);
    }
    // The thick lines are drawn after the grey ones because they share positions and must cover
    // them.
    p.setPen(QPen(Qt::black, sample_thick_width(thick), Qt::SolidLine, Qt::FlatCap));
    // A step below 1 is raised to 1; a step of 0 would otherwise never advance the loop. Step 10
    // puts lines at 0, 100 and 200.
    const int every = std::max(step, 1) * 10;
    for (int at = 0; at <= size; at += every) {
        p.drawLine(0, at, size, at);
        p.drawLine(at, 0, at, size);
    }
    // Smoothing is turned on only now, for the diagonals, so the straight grid lines keep hard
    // edges.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(190, 30, 60), std::max(stitch, 1), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(93, 25, 171, 103);
    p.drawLine(26, 108, 104, 186);
    return image;
}

lineas::lineas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));
    Picture1 = new QLabel(this);
    Picture1->setGeometry(8, 8, Line_Sample_Size, Line_Sample_Size);

    // Holds the addresses of the member pointers, so that the loop can build each row and store
    // its entry in the right member.
    common::Entrada** entries[] = {&Entrada1, &Entrada2, &Entrada3, &Entrada4};
    const art::Face pictures[] = {art::Face::Grid_Lines, art::Face::Grid_Lines,
                                  art::Face::Chart_Page, art::Face::Square_Style};
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(this);
        picture->setGeometry(222, 8 + i * 44, 28, 28);
        picture->setPixmap(art::face(pictures[i], QSize(28, 28)));
        auto* entry = new common::Entrada(this);
        entry->setGeometry(256, 10 + i * 44, 76, entry->sizeHint().height());
        connect(entry, &common::Entrada::Click, this, [this] { Draw_Line_Sample(); });
        *entries[i] = entry;
    }
    Aceptar = picture_button(art::Face::Accept, QSize(40, 40), this);
    Aceptar->move(Width - 8 - 40, Height - 8 - 40);
    connect(Aceptar, &QToolButton::clicked, this, [this] { Aceptar_Click(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) {
        if (event.key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Qt reports the main Enter key and the keypad one as different keys; both accept.
        if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
            Aceptar_Click();
            return true;
        }
        return false;
    });

    common::load_texts(Idioma1, {
                                    common::caption(this, 67),
                                    common::tooltip(Entrada1, 68, QStringLiteral(" 1 1/25)")),
                                    common::tooltip(Entrada2, 69, QStringLiteral(" 4 1/25)")),
                                    common::tooltip(Entrada3, 70, QStringLiteral(" 10 2/100)")),
                                    common::tooltip(Entrada4, 250, QStringLiteral(" 15 2/100)")),
                                    common::tooltip(Picture1, 71),
                                    common::tooltip(Aceptar, 72),
                                });
    // The rows copy the entry pointers, so this table can only be built once the loop above has
    // filled the members.
    const struct {
        common::Entrada* entry;
        const QString& key;
        int min, max;
    } table[] = {{Entrada1, settings::Linea_Fina, 1, 25},
                 {Entrada2, settings::Linea_Gruesa, 1, 25},
                 {Entrada3, settings::Linea_Paso, 2, 100},
                 {Entrada4, settings::Linea_Lieal, 2, 100}};
    for (const auto& row : table) {
        // The limits are set before the value, so the entry already knows its range when the
        // stored number arrives.
        row.entry->Min(row.min);
        row.entry->Max(row.max);
        // The clamp only makes the narrowing to int harmless for huge stored numbers; it does not
        // apply the row's own limits.
        row.entry->Value(
            static_cast<int>(std::clamp<long long>(settings::whole(row.key), -32768, 32767)));
    }
    // Draws the first sample explicitly, once all four entries hold their values.
    Draw_Line_Sample();
}

void lineas::Draw_Line_Sample() {
    // The namespace is needed because the member of the same name hides the free function. The
    // image is kept as well as shown, since sample() hands it out.
    sample_ = printing::Draw_Line_Sample(Entrada1->Value(), Entrada2->Value(), Entrada3->Value(),
                                         Entrada4->Value());
    Picture1->setPixmap(QPixmap::fromImage(sample_));
}

void lineas::Aceptar_Click() {
    // All four values are stored before accept(), so whoever sees the dialog accepted can read the
    // new settings straight away.
    settings::save(settings::Linea_Fina, static_cast<long long>(Entrada1->Value()));
    settings::save(settings::Linea_Gruesa, static_cast<long long>(Entrada2->Value()));
    settings::save(settings::Linea_Paso, static_cast<long long>(Entrada3->Value()));
    settings::save(settings::Linea_Lieal, static_cast<long long>(Entrada4->Value()));
    accept();
}

void lineas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
