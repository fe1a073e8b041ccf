#pragma once

#include "common/idioma.h"
#include "importing/histogram_graph.h"
#include "platform/imaging.h"

#include <QImage>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;

namespace zaduduzi {

// The histogram window both import steps can open beside themselves: over the 256 levels of a
// channel, how many pixels of the picture the step shows have each level, one curve for each
// ticked channel box. It draws Histogram_Picture only when told to (Crea_Histograma); the steps
// feed it through Feed_Histogram. It has no owner among the steps and stays open from step 1
// into step 2. Esc closes it, whichever of its boxes has the focus; Ctrl+Alt+L does nothing here.
class HistogramaPr : public QWidget {
    Q_OBJECT

public:
    static constexpr int Graph_Side = 256;

    explicit HistogramaPr(QWidget* parent = nullptr);
    ~HistogramaPr() override;

    // Redraws the graph from Histogram_Picture for the ticked boxes; an empty picture leaves
    // the graph as it was.
    void Crea_Histograma();
    // Closes the window.
    void Cierra();

    // The graph as drawn last, 256 x 256.
    const QImage& graph() const { return graph_; }
    // The scale of the graph drawn last (its top edge), 0 before the first drawing.
    int scale() const { return scale_; }

    QLabel* Gam;
    QLabel* Image1;
    std::array<QCheckBox*, 6> CCOO{};
    common::Idioma Idioma;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load_Texts();

    QImage graph_;
    int scale_ = 0;
};

// The open histogram window, or nullptr.
HistogramaPr* Histogram_Window();
// A step's histogram button: when the window is open already nothing happens (false);
// otherwise Histogram_Open is set and the window is shown, without blocking the step (true).
// The step then feeds it its shown picture.
bool Open_Histogram_Window();
// A step's shown picture changed: when the window is open, the picture is copied into
// Histogram_Picture and drawn; otherwise nothing happens.
void Feed_Histogram(const platform::imaging::Picture& picture);
// Cierra for the steps: closes the window when it is open.
void Close_Histogram_Window();

} // namespace zaduduzi
