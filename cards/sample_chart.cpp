/*
 * Shows the slots kept in Samples as pairs of a label and a coloured box. Showing the window
 * starts a timer, and each tick asks Sample_Tick what a slot now holds in the edited card and
 * copies the answer into the widgets. Releases of the mouse over a box arrive through the event
 * filter and change Samples, not the box's colour or label, which follow at the next tick. The
 * open flag in Samples must match the window, since Update_Sample_Slots does nothing without it.
 */
#include "cards/sample_chart.h"

#include "cards/chartsmith_art.h"
#include "cards/packed_colour.h"
#include "cards/program_state.h"
#include "common/window_texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace chartsmith {

namespace {

constexpr int Caption = 130;
constexpr int Label_Width = 70;
constexpr int Gap = 4;

void paint(QWidget* box, std::uint32_t colour) {
    QPalette palette = box->palette();
    // The palette colour becomes visible because the boxes fill their own background.
    palette.setColor(QPalette::Window, unpacked_colour(colour));
    box->setPalette(palette);
}

} // namespace

Muestrario::Muestrario(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Timer1(new QTimer(this)) {
    // The sizes come to 4 + 70 + 4 + 127 + 4 = 209 wide and 4 + 8 * 52 = 420 high.
    const int width = Gap + Label_Width + Gap + Slot_Width + Gap;
    const int height = Gap + Sample_Slot_Count * (Slot_Height + Gap);
    setFixedSize(width, height);
    // The background is made to size(), so the fixed size has to be set first.
    background_ = art::chart_background(size());

    for (int i = 0; i < Sample_Slot_Count; ++i) {
        const int y = Gap + i * (Slot_Height + Gap);
        auto* label = new QLabel(QStringLiteral("--------"), this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        QPalette grey = label->palette();
        grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
        label->setPalette(grey);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(Gap, y, Label_Width, Slot_Height);
        auto* box = new QWidget(this);
        box->setGeometry(Gap + Label_Width + Gap, y, Slot_Width, Slot_Height);
        box->setAutoFillBackground(true);
        paint(box, Empty_Slot_Colour);
        // A plain QWidget has no click signal, so this window watches the events of its boxes.
        box->installEventFilter(this);
        box->setCursor(Qt::PointingHandCursor);
        Label1[static_cast<std::size_t>(i)] = label;
        Picture1[static_cast<std::size_t>(i)] = box;
    }

    connect(Timer1, &QTimer::timeout, this, &Muestrario::Timer1_Timer);
}

void Muestrario::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening is a load: the texts, the top left corner of the screen, the refresh.
    Samples.Sample_Chart_Open = true;
    common::load_texts(Idioma, {common::caption(this, Caption)});
    move(0, 0);
    Timer1->start(Refresh_Interval_Ms);
    // One tick at once, or the window would show its old contents for the first 250 ms.
    Timer1_Timer();
}

Muestrario::~Muestrario() {
    // The flag outlives the window, so it is also cleared when the window is destroyed without
    // having been closed.
    Samples.Sample_Chart_Open = false;
}

void Muestrario::Timer1_Timer() {
    for (int i = 0; i < Sample_Slot_Count; ++i) {
        // A tick can write as well as read: Sample_Tick empties a slot whose entry has changed its
        // code.
        const Sample_View view = Sample_Tick(Samples, i, Card.table);
        QWidget* box = Picture1[static_cast<std::size_t>(i)];
        paint(box, view.colour);
        box->setToolTip(view.tooltip);
        Label1[static_cast<std::size_t>(i)]->setText(view.label);
    }
}

// The right button empties and other buttons pin. The tooltip changes at once, while colour and
// label wait for the next tick.
void Muestrario::Slot_MouseUp(int i, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        Empty_Sample(Samples, i);
        Picture1[static_cast<std::size_t>(i)]->setToolTip(QString());
        return;
    }
    // Without a selected colour there is nothing to pin.
    if (Card.Selected_Entry < 1) return;
    Pin_Sample(Samples, i, Card.table, Card.Selected_Entry);
    Picture1[static_cast<std::size_t>(i)]->setToolTip(Card.table.entry(Card.Selected_Entry).Nombre);
}

bool Muestrario::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < Sample_Slot_Count; ++i) {
            if (watched != Picture1[static_cast<std::size_t>(i)]) continue;
            Slot_MouseUp(i, static_cast<QMouseEvent*>(event)->button());
            // Returning true ends the handling here, so the release does not go on to the box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Muestrario::closeEvent(QCloseEvent* event) {
    Samples.Sample_Chart_Open = false;
    // Closing hides a widget by default without destroying it, so the timer would go on ticking.
    Timer1->stop();
    QWidget::closeEvent(event);
}

void Muestrario::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

} // namespace chartsmith
