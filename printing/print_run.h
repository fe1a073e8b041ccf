#pragma once

#include "printing/renderer.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace common {
class Barra;
}

namespace printing {

// What a print run asks of the main window: the four page set-ups and its preview sheet.
class Print_Run_Host {
public:
    virtual ~Print_Run_Host() = default;
    // Key pages and the cover; chart pages; the same with the sheet doubled for picture files.
    virtual void Inicia_Pantalla_P1() = 0;
    virtual void Inicia_Pantalla_P2() = 0;
    virtual void Inicia_Pantalla_P1_BMP() = 0;
    virtual void Inicia_Pantalla_P2_BMP() = 0;
    virtual Render_Context& render_context() = 0;
    virtual void clear_sheet() = 0;
    // Shows what was drawn on the sheet so far.
    virtual void refresh_sheet() = 0;
    // Saves the sheet as a .bmp file; 0 or the run-time error number.
    virtual int save_sheet(const QString& path) = 0;
};

enum class Run_Output { None, Sheet, Printer, Files };

// The pages of one print and which of them are done: the cover (not numbered), key pages 1..n and
// chart pages n + 1 .. n + c x r, numbered row by row. A run goes through the cover, the key pages
// and the chart pages in that order, produces every page not yet done, marks it done, and stops
// after the current page once a stop was requested (Esc). A page that did not reach the printer
// or its picture file is not marked done and stops the run at once. A stopped run goes on from
// where it stopped at the next run.
class Print_Run {
public:
    explicit Print_Run(Print_Run_Host& host) : host_(host) {}

    void lay_out(int key_pages, int column_pages, int row_pages);
    int key_pages() const { return key_pages_; }
    int column_pages() const { return column_pages_; }
    int row_pages() const { return row_pages_; }
    int chart_pages() const { return column_pages_ * row_pages_; }
    // The number every footer prints as the count of pages.
    int total() const { return key_pages_ + chart_pages(); }
    // The page number of chart page j (from 1) and its place in the split.
    int chart_page_number(int j) const { return key_pages_ + j; }
    int chart_column(int j) const { return (j - 1) % column_pages_ + 1; }
    int chart_row(int j) const { return (j - 1) / column_pages_ + 1; }
    // The picture file of a page: folder, page number (0 for the cover), file title, ".bmp".
    QString file_name(int number) const;

    bool cover_done = false;
    std::array<bool, 10> key_done{};
    std::vector<bool> chart_done;
    Run_Output output = Run_Output::None;
    QString Output_Folder; // ends in '/'
    bool Stop_Requested = false;

    // Shows the chart pages' progress (may be null); its caption during chart pages.
    common::Barra* barra = nullptr;
    QString chart_caption;
    // A page was marked done; the window shows its box ticked.
    std::function<void()> ticks_changed;
    // A picture file could not be saved: the window tells the user.
    std::function<void()> file_failed;
    // A page could not be printed: its number (0 for the cover) and, for a printer that writes
    // files, the file it was meant for. The window tells the user.
    std::function<void(int page, const QString& file)> print_failed;
    // Lets the window handle its events (Esc) between steps.
    std::function<void()> yield;

    void run();
    bool running() const { return running_; }

private:
    void step();
    void ticked();
    void document_name(int number);
    void print_cover();
    void print_key_pages();
    void print_chart_pages();
    void save_key_pages();
    void save_chart_pages();
    bool save_page(int number);
    void saving_failed();
    bool end_printed_page();
    void printing_failed(int number);
    void start_chart_progress();
    void end_chart_progress();

    Print_Run_Host& host_;
    int key_pages_ = 1;
    int column_pages_ = 1;
    int row_pages_ = 1;
    bool running_ = false;
};

} // namespace printing
