#pragma once

#include "card_library/card_table.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QScrollBar;
class QTimer;

namespace common {

// One swatch of a card page: a card colour as a bordered tile with its code in the complementary
// colour and "code / name" as tooltip. A click and a double click are reported to the page.
class Card_Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Card_Swatch(QWidget* parent = nullptr);

    void show_record(const cards::Card_Record& record);
    QString caption() const { return caption_; }
    QColor background() const { return background_; }
    QColor text_colour() const { return text_colour_; }
    bool border() const { return border_; }
    void set_border(bool border);

Q_SIGNALS:
    void clicked();
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor background_{Qt::black};
    QColor text_colour_{Qt::white};
    bool border_ = true;
};

// The filled rectangle with curved corners that shows the selected card colour.
class Card_Colour_Sample : public QWidget {
    Q_OBJECT
public:
    explicit Card_Colour_Sample(QWidget* parent = nullptr);
    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_{Qt::black};
};

// The page of a colour card that the programs building palettes show: twenty swatches in four
// columns of five, filled column by column (0 to 4 the first column from the top), a scroll bar
// under them that moves the page a column of five at a time, and the selected colour blinking
// every 150 ms while it is on the page. The page holds the loaded card and its selection; the host
// lists the cards, reads the chosen one and hands it over with Show_Card, and acts on the double
// click. The host's code label, name label and sample are kept showing the selected colour once
// it passes them to set_detail.
//
// Until the first card arrives every swatch is hidden, the scroll bar is disabled and nothing
// blinks.
class Card_Swatch_Page : public QWidget {
    Q_OBJECT
public:
    static constexpr int Swatch_Count = 20;
    static constexpr int Swatch_Rows = 5;
    static constexpr int Swatch_Width = 60;
    static constexpr int Swatch_Height = 25;
    static constexpr int Gap = 2;
    static constexpr int Scroll_Height = 17;
    static constexpr int Blink_Interval_Ms = 150;

    explicit Card_Swatch_Page(QWidget* parent = nullptr);

    // Takes the colours of a card: the page goes back to its start (scroll maximum the colour
    // count divided by 5, value 0), the scroll bar is enabled, the first colour becomes the
    // selected one and the blink starts.
    void Show_Card(cards::Card_Table card);
    const cards::Card_Table& card() const { return card_; }
    bool card_shown() const { return card_shown_; }

    // The selected colour, 1-based into the card. It is 1 after Show_Card; an entry past the
    // card's colours reads as an empty record.
    int Selected_Entry() const { return selected_; }
    const cards::Card_Record& Selected_Colour() const { return card_.entry(selected_); }
    // Selects an entry as a click would, but without moving the page: a colour preselected off the
    // page blinks once the user scrolls to it.
    void Select_Entry(int entry);

    // Fills the swatches from entry start + 1 (start rounded down to a whole column of five).
    // Swatches past the card's colours, or past entry 1000, are hidden.
    void Show_Card_Page(int start);
    // The entry shown by the first swatch: five times the scroll value.
    int page_start() const;

    // Labels that show the selected colour's code and name, and its sample; any may be null.
    void set_detail(QLabel* code, QLabel* name, Card_Colour_Sample* sample);

    // One tick of the blink: the selected swatch, while it is on the page, loses its border and
    // gets it back on the next tick.
    void blink();
    bool flash_on() const { return flash_on_; }

    Card_Swatch* swatch(int i) const { return swatches_[static_cast<std::size_t>(i)]; }
    QScrollBar* scroll_bar() const { return scroll_; }
    QTimer* blink_timer() const { return timer_; }
    // Where swatch i lies on the page.
    static QRect swatch_rect(int i);

Q_SIGNALS:
    // A swatch was clicked (after the selection moved to it) or double-clicked (after its click).
    void Colour_Clicked(int entry);
    void Colour_Double_Clicked(int entry);

private:
    void click_swatch(int i);
    void show_detail();

    cards::Card_Table card_;
    bool card_shown_ = false;
    int selected_ = 1;
    bool flash_on_ = false;
    std::array<Card_Swatch*, Swatch_Count> swatches_{};
    QScrollBar* scroll_;
    QTimer* timer_;
    QPointer<QLabel> code_label_;
    QPointer<QLabel> name_label_;
    QPointer<Card_Colour_Sample> sample_;
};

// A card colour as the swatches show it: R + 256 G + 65536 B, and its complement for the text.
QColor card_colour(const cards::Card_Record& record);
QColor complement(const QColor& colour);

} // namespace common
