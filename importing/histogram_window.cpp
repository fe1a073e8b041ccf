/*
 * Shows the histogram of the current picture in a small tool window, with a tick box for each of
 * six curves. Feed_Histogram stores a picture in the shared import state and has the window draw
 * it; a click on a box draws the stored picture again with the new choice. Histogram_Open tells
 * whether pictures are wanted, and open_window points to the window itself. Opening sets both, and
 * closing clears both and lets the picture go.
 */
#include "importing/histogram_window.h"

#include "common/window_texts.h"
#include "importing/import_state.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace zaduduzi {

namespace {

constexpr int Caption_Text = 200;
constexpr int Graph_Tooltip = 202;
constexpr int First_Channel_Text = 220;
constexpr int Box_Height = 20;
constexpr int Ramp_Height = 10;

// A QPointer becomes null when its widget is destroyed, so it does not dangle after the window
// deletes itself.
QPointer<HistogramaPr> open_window;

struct Box_Colours {
    QColor back;
    QColor text;
};

// In the order of the channels: index k here, box k, text 220 + k and curve k all belong together.
const Box_Colours Box_Look[6] = {
    {QColor(128, 0, 0), Qt::white},     {QColor(0, 110, 0), Qt::white},
    {QColor(0, 0, 128), Qt::white},     {QColor(0, 0, 0), Qt::white},
    {QColor(200, 255, 255), Qt::black}, {QColor(255, 255, 200), Qt::black},
};

QPixmap grey_ramp() {
    QImage ramp(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) ramp.setPixel(x, 0, qRgb(x, x, x));
    // One pixel per level, stretched to the height of the strip under the graph.
    return QPixmap::fromImage(ramp.scaled(255, Ramp_Height));
}

} // namespace

HistogramaPr::HistogramaPr(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    // Open_Histogram_Window creates the window without a parent, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    Gam = new QLabel(this);
    Gam->setGeometry(0, 0, Graph_Side, Graph_Side);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, Graph_Side, 255, Ramp_Height);
    Image1->setScaledContents(true);
    Image1->setPixmap(grey_ramp());
    int top = Graph_Side + Ramp_Height + 2;
    for (int k = 0; k < 6; ++k) {
        auto* box = new QCheckBox(this);
        box->setGeometry(0, top, Graph_Side, Box_Height);
        // The tick square drawn in the box's text colour, so it shows on the dark boxes too.
        box->setStyleSheet(
            QStringLiteral("QCheckBox { background-color: %1; color: %2; padding-left: 3px; }"
                           "QCheckBox::indicator { width: 10px; height: 10px;"
                           " border: 1px solid %2; background-color: %1; }"
                           "QCheckBox::indicator:checked { background-color: %2; }")
                .arg(Box_Look[k].back.name(), Box_Look[k].text.name()));
        // Only the grey level is ticked at the start. setChecked does not emit clicked, so nothing
        // is drawn while the window is still being built.
        box->setChecked(k == 3);
        connect(box, &QCheckBox::clicked, this, [this] { Crea_Histograma(); });
        CCOO[static_cast<std::size_t>(k)] = box;
        top += Box_Height;
    }
    // After the loop `top` is the lower edge of the last box, which makes it the window's height.
    setFixedSize(Graph_Side, top);

    graph_ = QImage(Graph_Side, Graph_Side, QImage::Format_RGB32);
    // Until a picture is fed, the graph shows plain window background.
    graph_.fill(palette().color(QPalette::Window));
    Gam->setPixmap(QPixmap::fromImage(graph_));
    Load_Texts();
}

HistogramaPr::~HistogramaPr() {
    // Covers a window destroyed without being closed. The comparison keeps an old window from
    // clearing the pointer to a newer one.
    if (open_window == this) open_window = nullptr;
}

void HistogramaPr::Load_Texts() {
    std::vector<common::Window_Text> table = {common::caption(this, Caption_Text),
                                              common::tooltip(Gam, Graph_Tooltip)};
    for (int k = 0; k < 6; ++k)
        table.push_back(common::caption(CCOO[static_cast<std::size_t>(k)], First_Channel_Text + k));
    common::load_texts(Idioma, table);
}

void HistogramaPr::Crea_Histograma() {
    // With no usable picture the graph stays as it was, and the return comes before the boxes are
    // disabled, so they remain usable.
    if (!platform::imaging::histograms_ready(Histogram_Picture)) return;
    for (QCheckBox* box : CCOO) box->setEnabled(false);
    Channel_Choice chosen{};
    int ticked = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        chosen[k] = CCOO[k]->isChecked();
        ticked += chosen[k] ? 1 : 0;
    }
    std::array<platform::imaging::Histogram, 6> counts{};
    // Several ticks need one call that counts all channels; a single tick counts just its own.
    // With no tick the counts stay 0, no curve is drawn and the graph is cleared to the
    // background.
    if (ticked > 1) {
        counts = platform::imaging::histograms(Histogram_Picture);
    } else {
        for (std::size_t k = 0; k < 6; ++k)
            if (chosen[k])
                counts[k] = platform::imaging::histogram(
                    Histogram_Picture, static_cast<platform::imaging::Histogram_Kind>(k + 1));
    }
    scale_ = graph_scale(counts, chosen);
    draw_graph(graph_, counts, chosen, palette().color(QPalette::Window));
    Gam->setPixmap(QPixmap::fromImage(graph_));
    for (QCheckBox* box : CCOO) box->setEnabled(true);
}

void HistogramaPr::Cierra() {
    close();
}

void HistogramaPr::keyPressEvent(QKeyEvent* event) {
    // The boxes leave Esc to the window, so it closes whichever of them has the focus.
    if (event->key() == Qt::Key_Escape) {
        Cierra();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Every way of closing ends here, whether by Esc, the title bar or Close_Histogram_Window, so the
// shared state is reset in this one place.
void HistogramaPr::closeEvent(QCloseEvent* event) {
    Histogram_Open = false;
    Histogram_Picture = {};
    // Qt deletes a closed window later, from the event loop. Clearing the pointer now makes an
    // opening before then create a new window instead of showing the one about to go.
    if (open_window == this) open_window = nullptr;
    event->accept();
}

HistogramaPr* Histogram_Window() {
    return open_window;
}

// Returns false, and does nothing, when the histogram is already open.
bool Open_Histogram_Window() {
    if (Histogram_Open) return false;
    Histogram_Open = true;
    if (!open_window) open_window = new HistogramaPr;
    open_window->show();
    return true;
}

void Feed_Histogram(const platform::imaging::Picture& picture) {
    if (!Histogram_Open) return;
    // The picture is kept because later clicks on the boxes draw from it again.
    Histogram_Picture = picture;
    if (open_window) open_window->Crea_Histograma();
}

void Close_Histogram_Window() {
    // Without a window this does nothing; otherwise closeEvent does the clearing.
    if (open_window) open_window->Cierra();
}

} // namespace zaduduzi
