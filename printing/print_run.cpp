/*
 * Takes one print through the cover, the key pages and the chart pages, drawing each on the host's
 * sheet and leaving it there, sending it to the printer or saving it as a picture. run() chooses
 * between the print_ and save_ methods; both work from the same done flags, so pages already
 * marked are passed over. Stop_Requested, set by a failure or from outside during step(), ends the
 * loops between pages. lay_out() must come before run(), because chart_done has no entries until
 * then.
 */
#include "printing/print_run.h"

#include "common/barra.h"
#include "platform/printing.h"
#include "printing/print_settings.h"

#include <algorithm>

namespace printing {

// The counts are clamped before chart_done is sized from them, and ten is the length of key_done,
// so page numbers within the counts index both safely. For 2 key pages, 3 columns and 2 rows there
// are six chart flags and total() is 8. Earlier ticks are lost.
void Print_Run::lay_out(int key_pages, int column_pages, int row_pages) {
    key_pages_ = std::clamp(key_pages, 1, 10);
    column_pages_ = std::clamp(column_pages, 1, Most_Column_Pages);
    row_pages_ = std::clamp(row_pages, 1, Most_Row_Pages);
    cover_done = false;
    key_done.fill(false);
    chart_done.assign(static_cast<std::size_t>(chart_pages()), false);
}

// Joins the parts without adding a separator, so the folder must already end in '/': "out/", page
// 5 and the title "rosa.cvd" give "out/5rosa.cvd.bmp". A design must be set.
QString Print_Run::file_name(int number) const {
    return Output_Folder + QString::number(number) +
           host_.render_context().design->Design_File_Title + QStringLiteral(".bmp");
}

void Print_Run::step() {
    if (yield) yield();
}

void Print_Run::ticked() {
    if (ticks_changed) ticks_changed();
}

void Print_Run::document_name(int number) {
    if (platform::printing::Printer* printer = platform::printing::current())
        printer->set_document_name(QString::number(number) +
                                   host_.render_context().design->Design_File_Title);
}

void Print_Run::run() {
    // step() lets events in, so a second call can arrive while a run is going; it returns here
    // without touching the flags.
    if (running_ || output == Run_Output::None) return;
    running_ = true;
    // Only the stop is cleared, not the done flags, which is how a stopped run picks up at its
    // first unmarked page.
    Stop_Requested = false;
    host_.Inicia_Pantalla_P1();
    step();
    print_cover();
    if (!Stop_Requested) {
        if (output == Run_Output::Files) {
            save_key_pages();
            if (!Stop_Requested) save_chart_pages();
            if (!Stop_Requested) host_.Inicia_Pantalla_P1();
        } else {
            step();
            print_key_pages();
            if (!Stop_Requested) print_chart_pages();
        }
    }
    running_ = false;
}

bool Print_Run::save_page(int number) {
    host_.refresh_sheet();
    return host_.save_sheet(file_name(number)) == 0;
}

// The stop is set first, so the run ends even when no callback is installed.
void Print_Run::saving_failed() {
    Stop_Requested = true;
    if (file_failed) file_failed();
}

// Sends the printed page; false when nothing reached the printer (it could not begin the page) or
// sending it failed.
bool Print_Run::end_printed_page() {
    platform::printing::Printer* printer = host_.render_context().printer;
    return printer && printer->document_open() && printer->end_document();
}

// Without a printer the file name passed on is empty, which the window takes to mean there is no
// file to mention.
void Print_Run::printing_failed(int number) {
    Stop_Requested = true;
    const platform::printing::Printer* printer = host_.render_context().printer;
    if (print_failed) print_failed(number, printer ? printer->document_file() : QString());
}

void Print_Run::print_cover() {
    if (cover_done) return;
    Render_Context& context = host_.render_context();
    if (output != Run_Output::Files) {
        const bool flag = output == Run_Output::Printer;
        if (flag) document_name(0);
        const bool printed = Print_Cover_Page(context, flag);
        host_.refresh_sheet();
        // The cover is judged by the result of Print_Cover_Page(), not by end_printed_page() as
        // the other pages are.
        if (!printed) {
            printing_failed(0);
            return;
        }
        cover_done = true;
        ticked();
        return;
    }
    host_.Inicia_Pantalla_P1_BMP();
    Print_Cover_Page(host_.render_context(), false);
    if (!save_page(0)) {
        saving_failed();
        return;
    }
    cover_done = true;
    ticked();
}

void Print_Run::print_key_pages() {
    const bool flag = output == Run_Output::Printer;
    // The setting is read again here and may have grown since lay_out(); the smaller count keeps
    // the loop to pages that have a number and a flag.
    const int n = std::min(settings::bounded(settings::Num_Pags_Simb), key_pages_);
    host_.Inicia_Pantalla_P1();
    for (int i = 1; i <= n; ++i) {
        if (!key_done[static_cast<std::size_t>(i - 1)]) {
            host_.Inicia_Pantalla_P1();
            if (flag) document_name(i);
            host_.clear_sheet();
            host_.refresh_sheet();
            step();
            Print_Key_Header(host_.render_context(), flag);
            host_.refresh_sheet();
            step();
            Print_Key_Page(host_.render_context(), flag, i);
            host_.refresh_sheet();
            step();
            Print_Footer(host_.render_context(), flag, i, total());
            host_.refresh_sheet();
            step();
            // Leaving before the flag is set keeps a page that failed to print due for the next
            // run.
            if (flag && !end_printed_page()) {
                printing_failed(i);
                break;
            }
            key_done[static_cast<std::size_t>(i - 1)] = true;
            ticked();
            step();
        }
        // Reached for skipped pages too, so a stop can be requested while finished pages are
        // passed over.
        step();
        if (Stop_Requested) break;
    }
}

void Print_Run::start_chart_progress() {
    if (!barra) return;
    barra->Caption(chart_caption);
    // One more than the highest value set below, so six pages run from 1 to 6 of 7 and the bar is
    // not full before it is reset.
    barra->Max(chart_pages() + 1);
}

void Print_Run::end_chart_progress() {
    if (!barra) return;
    barra->Caption(QString());
    barra->Value(0);
}

void Print_Run::print_chart_pages() {
    const bool flag = output == Run_Output::Printer;
    start_chart_progress();
    for (int j = 1; j <= chart_pages(); ++j) {
        if (chart_done[static_cast<std::size_t>(j - 1)]) continue;
        host_.Inicia_Pantalla_P2();
        if (flag) document_name(chart_page_number(j));
        // With three columns, chart page 4 is column (4 - 1) % 3 + 1 = 1 and row (4 - 1) / 3 + 1 =
        // 2.
        Print_Chart_Page(host_.render_context(), flag, chart_column(j), chart_row(j), column_pages_,
                         row_pages_);
        Print_Footer(host_.render_context(), flag, chart_page_number(j), total());
        host_.refresh_sheet();
        step();
        if (flag && !end_printed_page()) {
            printing_failed(chart_page_number(j));
            break;
        }
        // Marked before the stop is tested, so a page finished as Esc arrives is not printed
        // again.
        chart_done[static_cast<std::size_t>(j - 1)] = true;
        ticked();
        step();
        if (Stop_Requested) break;
        if (barra) barra->Value(j);
    }
    end_chart_progress();
}

void Print_Run::save_key_pages() {
    const int n = std::min(settings::bounded(settings::Num_Pags_Simb), key_pages_);
    for (int i = 1; i <= n; ++i) {
        if (key_done[static_cast<std::size_t>(i - 1)]) continue;
        host_.Inicia_Pantalla_P1_BMP();
        Print_Key_Header(host_.render_context(), false);
        Print_Key_Page(host_.render_context(), false, i);
        Print_Footer(host_.render_context(), false, i, total());
        if (save_page(i)) {
            key_done[static_cast<std::size_t>(i - 1)] = true;
            ticked();
        } else {
            // Sets Stop_Requested, so the test below ends the loop with this page still unmarked.
            saving_failed();
        }
        step();
        if (Stop_Requested) break;
    }
}

// Files carry the page number, not the chart index: after 2 key pages, chart page 3 is saved as
// number 5.
void Print_Run::save_chart_pages() {
    start_chart_progress();
    for (int j = 1; j <= chart_pages(); ++j) {
        if (chart_done[static_cast<std::size_t>(j - 1)]) continue;
        host_.Inicia_Pantalla_P2_BMP();
        Print_Chart_Page(host_.render_context(), false, chart_column(j), chart_row(j),
                         column_pages_, row_pages_);
        Print_Footer(host_.render_context(), false, chart_page_number(j), total());
        if (!save_page(chart_page_number(j))) saving_failed();
        step();
        if (Stop_Requested) break;
        chart_done[static_cast<std::size_t>(j - 1)] = true;
        ticked();
        step();
        if (barra) barra->Value(j);
    }
    end_chart_progress();
}

} // namespace printing
