/*
 * Shows the key-page settings and stores each change as it is made. The constructor builds the
 * controls, connects them and then loads the stored values, running the same handlers that clicks
 * run. The footer and corner handlers also update an index that the two sample widgets read by
 * reference when they repaint. Keyboard shortcuts arrive through handle_key and end in those
 * handlers too.
 */
#include "printing/key_page_settings.h"

#include "common/entrada.h"
#include "common/language_editor_shortcut.h"
#include "common/window_texts.h"
#include "printing/page_art.h"
#include "printing/print_settings.h"
#include "printing/symbol_set_editor.h"
#include "printing/window_support.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace printing {

namespace {

constexpr int Width = 430;
constexpr int Height = 330;

// The footer sample: the ornament of the chosen type behind the page number and count.
class Footer_Sample : public QWidget {
public:
    // Holds a reference, not a copy: the dialog changes its own index and calls update(), and the
    // next paint sees the new value.
    Footer_Sample(const int& type, QWidget* parent) : QWidget(parent), type_(type) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(200, 200, 210));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRectF band(4, (height() - 36) / 2.0, width() - 8, 36); // 2130 x 540 twips
        // The numbering is crossed: type 1 shows ornament 1, but type 2 shows ornament 0. Other
        // values, including the initial -1, leave the band empty.
        if (type_ == 1) draw_picture(p, Picture::footer_ornament(1), band);
        if (type_ == 2) draw_picture(p, Picture::footer_ornament(0), band);
    }

private:
    const int& type_;
};

// The page sample: the plain frame or the four corner ornaments of the chosen set.
class Page_Sample : public QWidget {
public:
    Page_Sample(const int& set, QWidget* parent) : QWidget(parent), set_(set) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(160, 160, 170));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // Both 0 and the initial -1 mean the plain frame. Sets 1 to 5 are stored one lower in the
        // pictures, hence set_ - 1 below.
        if (set_ <= 0) {
            p.setPen(Qt::black);
            // drawRect's outline reaches one pixel past the given width and height, so 17 rather
            // than 16 leaves 8 pixels free on each side.
            p.drawRect(QRect(8, 8, width() - 17, height() - 17)); // Shape1
            return;
        }
        const double c = 43; // 645 twips
        const double w = width(), h = height();
        // Corners are numbered clockwise from the top left.
        draw_picture(p, Picture::corner(1, set_ - 1), QRectF(4, 4, c, c));
        draw_picture(p, Picture::corner(2, set_ - 1), QRectF(w - 4 - c, 4, c, c));
        draw_picture(p, Picture::corner(3, set_ - 1), QRectF(w - 4 - c, h - 4 - c, c, c));
        draw_picture(p, Picture::corner(4, set_ - 1), QRectF(4, h - 4 - c, c, c));
    }

private:
    const int& set_;
};

} // namespace

// The order matters: controls first, then connections, then stored values, because the loading at
// the end calls handlers that use the controls and samples.
P1::P1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(Width, Height);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - QPoint(Width / 2, Height / 2));

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(8, 8, 260, 26);
    Hoja = picture_toggle(art::face(art::Face::Portrait, QSize(32, 32)),
                          art::face(art::Face::Landscape, QSize(32, 32)), QSize(40, 40), this);
    Hoja->move(276, 4);
    Command1 = picture_button(art::Face::Font, QSize(40, 40), this);
    Command1->move(322, 4);
    Command8 = picture_button(art::Face::Symbols, QSize(40, 40), this);
    Command8->move(368, 4);

    Entrada1 = new common::Entrada(this);
    Entrada1->setGeometry(8, 46, 70, Entrada1->sizeHint().height());

    // A button group is exclusive by default, so checking one footer type releases the others.
    auto* footers = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        const QPixmap face = art::footer_type(i, QSize(64, 28));
        Option10[static_cast<std::size_t>(i)] = picture_toggle(face, face, QSize(72, 34), this);
        Option10[static_cast<std::size_t>(i)]->move(8 + i * 78, 84);
        footers->addButton(Option10[static_cast<std::size_t>(i)], i);
        connect(Option10[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { Option10_Click(i); });
    }
    Picture3 = new Footer_Sample(footer_, this);
    Picture3->setGeometry(8, 126, 250, 48);
    // The labels and the edit box are children of the sample, so their positions are relative to
    // it and they appear on top of the painted ornament.
    Label2 = new QLabel(QStringLiteral("0"), Picture3);
    Label2->setGeometry(70, 14, 30, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(Picture3);
    Text1->setGeometry(104, 12, 42, 24);
    Text1->setMaxLength(8);
    Text1->setAlignment(Qt::AlignCenter);
    Label3 = new QLabel(QStringLiteral("00"), Picture3);
    Label3->setGeometry(150, 14, 30, 20);
    for (QLabel* l : {Label2, Label3}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }

    auto* corners = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const QPixmap face = art::corner_option(i, QSize(44, 44));
        Esquinas[static_cast<std::size_t>(i)] = picture_toggle(face, face, QSize(52, 52), this);
        // Two rows of three: index 4 falls in column 1, row 1, at x = 8 + 58 = 66 and y = 186 + 58
        // = 244.
        Esquinas[static_cast<std::size_t>(i)]->move(8 + (i % 3) * 58, 186 + (i / 3) * 58);
        corners->addButton(Esquinas[static_cast<std::size_t>(i)], i);
        connect(Esquinas[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { Esquinas_Click(i); });
    }
    Picture1 = new Page_Sample(corners_, this);
    Picture1->setGeometry(280, 126, 140, 196);

    // activated is sent for a user's choice only, so filling the list from code does not save
    // anything by itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Hoja, &QToolButton::clicked, this, [this] { Hoja_Click(); });
    connect(Command1, &QToolButton::clicked, this, [this] { Command1_Click(); });
    connect(Command8, &QToolButton::clicked, this, [this] { Command8_Click(); });
    connect(Entrada1, &common::Entrada::Click, this, [this] { Entrada1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    common::react_to_language_editor_key(this);
    new Key_Preview(this, [this](QKeyEvent& event) { return handle_key(event); });

    // Opening: every control shows its setting through the handler a click runs, so what is shown
    // is also what is stored.
    const QString printer = settings::text(settings::Printer_Pags_Simb);
    fill_printer_list(Combo1, printer);
    // With no current entry the handler is skipped, so the stored printer name is not replaced by
    // an empty one.
    if (Combo1->currentIndex() >= 0) Combo1_Click();
    // Any stored value but 1 checks the button, and the handler then writes it back as 2. The
    // explicit call is needed because setChecked does not send clicked.
    Hoja->setChecked(settings::whole(settings::Orient_Pags_Simb) != 1);
    Hoja_Click();
    const long long footer = settings::whole(settings::Tipo_Pie);
    // A stored type outside 0 to 2 checks no button, keeps footer_ at -1 and stays in the settings
    // until a type is clicked. The corners below follow the same rule with 0 to 5.
    if (footer >= 0 && footer <= 2) {
        Option10[static_cast<std::size_t>(footer)]->setChecked(true);
        Option10_Click(static_cast<int>(footer));
    }
    const long long corner = settings::whole(settings::Esquinas);
    if (corner >= 0 && corner <= 5) {
        Esquinas[static_cast<std::size_t>(corner)]->setChecked(true);
        Esquinas_Click(static_cast<int>(corner));
    }
    // Unlike clicked, textChanged is also sent for changes made in code, so a non-empty separator
    // passes through Text1_Change here without an explicit call.
    Text1->setText(settings::text(settings::Separador));
    Entrada1->Min(1);
    Entrada1->Max(10);
    // The clamp comes before the cast, so a huge stored number such as 100000 becomes 32767
    // instead of being cut to unrelated bits.
    Entrada1->Value(static_cast<int>(
        std::clamp<long long>(settings::whole(settings::Num_Pags_Simb), -32768, 32767)));

    std::vector<common::Window_Text> texts = {
        common::caption(this, 2),
        common::tooltip(Text1, 9),
        common::tooltip(Command1, 13, QStringLiteral(" [F]")),
        common::tooltip(Hoja, 15, QStringLiteral(" [H]")),
        common::tooltip(Entrada1, 16, QStringLiteral(" (1 1/10)")),
        common::tooltip(Combo1, 17),
        common::tooltip(Command8, 18),
    };
    // Tooltip numbers run with the index: texts 3 to 8 for the corners, 10 to 12 for the footer
    // types.
    for (int i = 0; i < 6; ++i)
        texts.push_back(common::tooltip(Esquinas[static_cast<std::size_t>(i)], 3 + i));
    for (int i = 0; i < 3; ++i)
        texts.push_back(common::tooltip(Option10[static_cast<std::size_t>(i)], 10 + i));
    common::load_texts(Idioma1, texts);
}

// Returns true for the keys it has dealt with and false for the rest.
bool P1::handle_key(QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (event.key() == Qt::Key_H) {
        // Toggled by hand, then the handler is called, since setChecked alone would change the
        // picture but not the setting.
        Hoja->setChecked(!Hoja->isChecked());
        Hoja_Click();
        return true;
    }
    if (event.key() == Qt::Key_F) {
        Command1_Click();
        return true;
    }
    return false;
}

void P1::Combo1_Click() {
    settings::save(settings::Printer_Pags_Simb, Combo1->currentText());
}

void P1::Hoja_Click() {
    settings::save(settings::Orient_Pags_Simb,
                   Hoja->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
}

void P1::Command1_Click() {
    // An empty result saves nothing, so the previous font stays.
    if (const auto font = choose_font_name(settings::text(settings::Font_Pags), this))
        settings::save(settings::Font_Pags, *font);
}

void P1::Command8_Click() {
    CHR25 editor(this);
    editor.exec();
}

void P1::Entrada1_Click() {
    settings::save(settings::Num_Pags_Simb, static_cast<long long>(Entrada1->Value()));
}

// The index is set before update(), which only schedules a paint; the sample reads corners_ when
// that paint comes.
void P1::Esquinas_Click(int index) {
    corners_ = index;
    Picture1->update();
    settings::save(settings::Esquinas, static_cast<long long>(index));
}

void P1::Option10_Click(int index) {
    footer_ = index;
    Picture3->update();
    settings::save(settings::Tipo_Pie, static_cast<long long>(index));
}

// Only the stored copy is trimmed. The box keeps its blanks, so a blank typed between two words is
// not taken away while typing.
void P1::Text1_Change() {
    settings::save(settings::Separador, Text1->text().trimmed());
}

void P1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, art::panel_background(size()));
}

} // namespace printing
