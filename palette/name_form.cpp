/*
 * Builds a small form over one slot of the palette table and writes its two text boxes back when
 * accepted. The constructor copies the record into the widgets, so edits stay in the boxes until
 * store() runs from the accept button. Enter in either box clicks that same button, which leaves
 * one path by which the form changes the table.
 */
#include "name_form.h"

#include "palette_art.h"
#include "palette_table.h"
#include "picture_button.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace palette {

namespace {

// The colour of the slot as a rounded swatch.
class Swatch : public QWidget {
public:
    Swatch(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(colour_);
        // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
        // widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    }

private:
    QColor colour_;
};

// Red is in the lowest byte, so 0x0000C8 is a red of 200.
QColor colour_of(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

Name_Form::Name_Form(Palette_Table& table, int slot, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table), slot_(slot) {
    setWindowTitle(QStringLiteral("TXT"));
    setFixedSize(405, 49);
    const formats::Palette_Record& record = table.at(slot);

    auto* swatch = new Swatch(colour_of(record.Color), this);
    swatch->setGeometry(4, 3, 70, 18);

    auto* code = new QLabel(record.Codigo, this);
    code->setGeometry(83, 3, 70, 19);
    code->setAlignment(Qt::AlignCenter);
    code->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont bold;
    bold.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    code->setFont(bold);

    maker_ = new QLineEdit(record.Marca, this);
    maker_->setGeometry(161, 3, 202, 19);
    // Box_Length lets 35 characters in while store() fits the text to the record's width, so the
    // end of a long entry can be dropped on accepting.
    maker_->setMaxLength(Box_Length);
    name_ = new QLineEdit(record.Nombre, this);
    name_->setGeometry(4, 26, 359, 19);
    name_->setMaxLength(Box_Length);

    accept_ = new Picture_Button(art::accept_picture(false), art::accept_picture(true), this);
    accept_->setGeometry(369, 14, 32, 32);
    connect(accept_, &QAbstractButton::clicked, this, &Name_Form::store);
    // Enter presses the accept button from either box.
    connect(name_, &QLineEdit::returnPressed, accept_, &QAbstractButton::click);
    connect(maker_, &QLineEdit::returnPressed, accept_, &QAbstractButton::click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    name_->setFocus();
}

void Name_Form::store() {
    // The record is written before accept() ends the dialog, so a caller waiting in exec() finds
    // the new texts in the table when it returns.
    formats::Palette_Record& record = table_.at(slot_);
    record.Nombre = fit_text(name_->text(), formats::Palette_Nombre_Width);
    record.Marca = fit_text(maker_->text(), formats::Palette_Marca_Width);
    accept();
}

} // namespace palette
