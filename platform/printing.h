#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform::printing {

// The printers a program can print on: the print server's printers, in the order it lists them,
// and last a printer named "PDF" that is always there, so a machine without a print server still
// prints: Qt's PDF writer on A4 at 600 dpi, each document written to a file of its own.
//
// One printer is current (the system's `Printer`); a program selects another by its device name.
// Pages are painted with QPainter in device pixels, the origin at the top-left corner of the
// printable area; each document is begun by the first page() after the last end_document().

inline const QString Pdf_Printer_Name = QStringLiteral("PDF");
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;

class Printer {
public:
    virtual ~Printer() = default;

    virtual QString device_name() const = 0;
    // 1 portrait, 2 landscape. Any other value is taken as portrait.
    virtual int orientation() const = 0;
    virtual void set_orientation(int orientation) = 0;
    // The printable area in millimetres, in the current orientation.
    virtual QSizeF printable_mm() const = 0;
    // The whole sheet of paper in twips (1440 to the inch), in the current orientation.
    virtual QSizeF paper_twips() const = 0;
    // Device pixels (printer dots) per millimetre.
    virtual double dots_per_mm() const = 0;

    // The name of the next document: the print queue shows it, and the PDF printer names its file
    // after it.
    virtual void set_document_name(const QString& name) = 0;
    // The page being printed; begins a document when none is open. nullptr when the printer
    // cannot begin one.
    virtual QPainter* page() = 0;
    virtual bool document_open() const = 0;
    // Ends the open document, which sends it to the printer (or its file). False when that
    // failed; true also when no document was open.
    virtual bool end_document() = 0;
    // The file the open (or next) document is written to; empty for a printer that prints on
    // paper.
    virtual QString document_file() const { return {}; }
};

// The seam over the installed printers: the program uses the system's list, tests install a
// Fake_Printers.
class Printer_List {
public:
    virtual ~Printer_List() = default;
    virtual int count() const = 0;
    // 0 .. count() - 1, in the system's order.
    virtual Printer& at(int index) = 0;
    // The printer that is current when the program starts.
    virtual int default_index() const { return 0; }
};

// The list in use (the system's unless a test installed its own).
Printer_List& installed();
// Installs another list (not owned); nullptr restores the system's. The current printer becomes
// the list's default.
void set_installed(Printer_List* list);

int count();
QStringList device_names();
// The current printer; nullptr only for a list without printers.
Printer* current();
// Makes the first printer whose device name equals `device_name` exactly (letter case counts)
// current. False, with the current printer unchanged, when none does.
bool select(const QString& device_name);

// Where the PDF printer writes its documents (default: the program folder).
QString pdf_folder();
void set_pdf_folder(const QString& folder);

// The installed face for a font name of the system the suite was designed on: "Arial" and
// "MS Sans Serif" are Liberation Sans, "MS Serif" and "Times New Roman" Liberation Serif,
// "Courier New" Liberation Mono (metric-compatible faces); any other name is used as given.
QString font_family(const QString& name);

// A printer for tests: it prints each document into a picture of its printable area, kept in
// `documents`, at a low resolution that keeps tests quick.
class Fake_Printer : public Printer {
public:
    // Paper and margins in millimetres, portrait.
    Fake_Printer(const QString& name, QSizeF paper_mm, double margin_mm, double dots_per_mm);

    QString device_name() const override { return name_; }
    int orientation() const override { return orientation_; }
    void set_orientation(int orientation) override;
    QSizeF printable_mm() const override;
    QSizeF paper_twips() const override;
    double dots_per_mm() const override { return dots_per_mm_; }
    void set_document_name(const QString& name) override { document_name_ = name; }
    QPainter* page() override;
    bool document_open() const override { return painter_.isActive(); }
    bool end_document() override;

    std::vector<QImage> documents;
    QStringList document_names;
    // The next end_document fails (the document is lost) while set.
    bool fail_end = false;
    // The document being printed.
    const QImage& open_page() const { return page_; }

private:
    QString name_;
    QSizeF paper_mm_;
    double margin_mm_;
    double dots_per_mm_;
    int orientation_ = Portrait;
    QString document_name_;
    QImage page_;
    QPainter painter_;
};

class Fake_Printers : public Printer_List {
public:
    Fake_Printer& add(const QString& name, QSizeF paper_mm = QSizeF(210, 297), double margin_mm = 5,
                      double dots_per_mm = 4);
    int count() const override { return static_cast<int>(printers_.size()); }
    Printer& at(int index) override { return *printers_.at(static_cast<std::size_t>(index)); }
    Fake_Printer& fake(int index) { return *printers_.at(static_cast<std::size_t>(index)); }
    int default_index() const override { return default_printer; }

    int default_printer = 0;

private:
    std::vector<std::unique_ptr<Fake_Printer>> printers_;
};

} // namespace platform::printing
