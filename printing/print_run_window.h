#pragma once

#include "common/idioma.h"
#include "printing/folder_browser.h"
#include "printing/print_run.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QLabel;
class QToolButton;

namespace common {
class Barra;
}

namespace printing {

// The print run: which pages of the open design to produce (the cover, key pages, chart pages,
// each with a box that is ticked once it is done) and where to (the preview sheet, the printer or
// one .bmp file per page in a chosen folder). Esc stops a run after the page being drawn; the next
// run goes on with the pages still clear.
class P3 : public QDialog {
    Q_OBJECT
public:
    P3(Print_Run_Host& host, QWidget* parent = nullptr);

    void Command5_Click();
    void Option1_Click(); // the preview sheet
    void Option2_Click(); // the printer
    void Option3_Click(); // .bmp files: the folder browser
    void Check2_Click();
    void Check4_Click();

    Print_Run& run() { return run_; }
    // What the user is told when page `page` (0: the cover) could not be printed, naming the file
    // for a printer that writes files.
    QString print_failure_text(int page, const QString& file);

    QWidget* Picture1;
    QWidget* Picture2;
    QLabel* Picture3;
    QToolButton* Cover;
    std::vector<QToolButton*> Check1; // ten key-page boxes
    std::vector<QToolButton*> Check3; // one per chart page
    QToolButton* Check2;
    QToolButton* Check4;
    QToolButton* Option1;
    QToolButton* Option2;
    QToolButton* Option3;
    QToolButton* Command5;
    common::Barra* Barra;
    ComDir ComDir1;
    common::Idioma Idioma1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout_Page_Checks();
    void show_ticks();
    void take_ticks();
    void choose_output(Run_Output output);
    bool handle_key(QKeyEvent& event);

    Print_Run_Host& host_;
    Print_Run run_;
    QButtonGroup* outputs_;
    bool close_after_run_ = false;
};

} // namespace printing
