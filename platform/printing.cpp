/*
 * Lists the system's printers with a PDF printer last, keeps one of them current, and prints
 * documents through a QPainter. The free functions reach the list through installed(), which
 * builds the system's list on first use; list, current index and PDF folder live in one shared
 * state. On a printer, page() opens a document and hands out its painter, and end_document()
 * closes it; orientation is fixed in between. The fake printers keep the same order of calls but
 * paint into pictures.
 */
#include "printing.h"

#include "files.h"
#include "program.h"

#include <QBuffer>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::printing {

namespace {

// About 56.7, so the 210 mm width of A4 makes about 11906 twips.
constexpr double Twips_Per_Mm = 1440.0 / 25.4;

QPageLayout::Orientation to_qt(int orientation) {
    return orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A file name part made of a document name: characters a file system refuses become '_'.
QString file_name_part(const QString& name) {
    // "a/b" becomes "a_b", so a document name cannot lead into another folder.
    QString part = name.trimmed();
    for (QChar& c : part)
        if (c == u'/' || c == u'\\' || c.unicode() < 32) c = u'_';
    if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral(".."))
        part = QStringLiteral("Corvinda");
    return part;
}

// A printer of the print server, or the PDF writer.
class Qt_Printer : public Printer {
public:
    explicit Qt_Printer(const QPrinterInfo& info)
        : printer_(info, QPrinter::HighResolution), name_(info.printerName()) {}

    // For the PDF this QPrinter just holds layout and resolution; page() paints on a QPdfWriter
    // that takes both over. A4 less 5 mm on each side leaves 200 x 287 mm, at 600 / 25.4 or about
    // 23.6 dots per mm.
    Qt_Printer() : printer_(QPrinter::HighResolution), name_(Pdf_Printer_Name), pdf_(true) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setResolution(Pdf_Dots_Per_Inch);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    }
    // A PDF still open here is dropped without a file, since the saving is done in end_document().
    ~Qt_Printer() override {
        // The painter must let go of the PDF writer before the writer goes.
        if (painter_.isActive()) painter_.end();
    }
    Qt_Printer(const Qt_Printer&) = delete;
    Qt_Printer& operator=(const Qt_Printer&) = delete;

    QString device_name() const override { return name_; }
    int orientation() const override {
        return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
    }
    void set_orientation(int orientation) override {
        // The open page already has its layout; a change now would make printable_mm() disagree
        // with it.
        if (!painter_.isActive()) printer_.setPageOrientation(to_qt(orientation));
    }
    QSizeF printable_mm() const override {
        return printer_.pageLayout().paintRect(QPageLayout::Millimeter).size();
    }
    QSizeF paper_twips() const override {
        return printer_.pageLayout().fullRect(QPageLayout::Millimeter).size() * Twips_Per_Mm;
    }
    double dots_per_mm() const override { return printer_.resolution() / 25.4; }
    void set_document_name(const QString& name) override {
        // The name also makes the file name, which end_document() asks for again, so it must hold
        // until then.
        if (painter_.isActive()) return;
        document_name_ = name;
        printer_.setDocName(name);
    }
    bool document_open() const override { return painter_.isActive(); }
    QString document_file() const override {
        // Joined without a separator, so the folder must bring its own slash.
        return pdf_ ? pdf_folder() + file_name_part(document_name_) + QStringLiteral(".pdf")
                    : QString();
    }

    QPainter* page() override {
        // Repeated calls return the same painter and do not start a new sheet.
        if (painter_.isActive()) return &painter_;
        if (!pdf_) return painter_.begin(&printer_) ? &painter_ : nullptr;
        // The PDF is made in memory and written to its file in one checked save when it is
        // complete: Qt's PDF writer does not report a failed write, so a document it wrote to a
        // file on a full disk would come out cut without a word, and an earlier file of the same
        // name would be lost.
        pdf_bytes_.clear();
        // The painter draws on the writer, the writer fills the buffer, and the buffer writes into
        // pdf_bytes_ through its address, so the bytes must stay in place while the buffer lives.
        pdf_buffer_ = std::make_unique<QBuffer>(&pdf_bytes_);
        pdf_buffer_->open(QIODevice::WriteOnly);
        pdf_writer_ = std::make_unique<QPdfWriter>(pdf_buffer_.get());
        // Taken over before begin(), so that sizes worked out from printable_mm() and
        // dots_per_mm() fit the page: 200 mm are about 4724 dots.
        pdf_writer_->setResolution(printer_.resolution());
        pdf_writer_->setPageLayout(printer_.pageLayout());
        pdf_writer_->setTitle(document_name_);
        pdf_writer_->setCreator(QStringLiteral("Corvesta"));
        if (painter_.begin(pdf_writer_.get())) return &painter_;
        discard_pdf();
        return nullptr;
    }

    bool end_document() override {
        if (!painter_.isActive()) return true;
        const bool ended = painter_.end();
        if (!pdf_) return ended;
        pdf_writer_.reset();
        pdf_buffer_.reset();
        // A failed end skips the save, so an earlier file of this name stays. The bytes are let go
        // either way: after false the document must be painted again.
        const bool saved = ended && files::save_atomic(document_file(), pdf_bytes_) == 0;
        discard_pdf();
        return saved;
    }

private:
    static constexpr int Pdf_Dots_Per_Inch = 600;

    void discard_pdf() {
        // The writer goes first, as it points to the buffer.
        pdf_writer_.reset();
        pdf_buffer_.reset();
        pdf_bytes_ = QByteArray();
    }

    QPrinter printer_;
    QPainter painter_;
    QString name_;
    QString document_name_;
    bool pdf_ = false;
    // Order matters: members are destroyed from the last up, so the writer goes before the buffer
    // and the buffer before the bytes. painter_ stands above them and would outlive the writer,
    // which is why the destructor ends it.
    QByteArray pdf_bytes_;
    std::unique_ptr<QBuffer> pdf_buffer_;
    std::unique_ptr<QPdfWriter> pdf_writer_;
};

class System_Printers : public Printer_List {
public:
    System_Printers() {
        const QString default_name = QPrinterInfo::defaultPrinterName();
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
            // The size before the push is the index this printer is about to get.
            if (info.printerName() == default_name) default_ = static_cast<int>(printers_.size());
            printers_.push_back(std::make_unique<Qt_Printer>(info));
        }
        printers_.push_back(std::make_unique<Qt_Printer>());
        // Without a system default the first listed printer is taken; with no printer but the PDF
        // one, that one, at index 0.
        if (default_ < 0)
            default_ = printers_.size() > 1 ? 0 : static_cast<int>(printers_.size()) - 1;
    }
    int count() const override { return static_cast<int>(printers_.size()); }
    // An index out of range, a negative one included, makes the vector's at() throw.
    Printer& at(int index) override { return *printers_.at(static_cast<std::size_t>(index)); }
    int default_index() const override { return default_; }

private:
    std::vector<std::unique_ptr<Qt_Printer>> printers_;
    int default_ = -1;
};

struct State {
    // Points to `system` below or to a list owned by the caller, which must outlive its use here.
    // `current` is an index into it, -1 for none.
    Printer_List* installed = nullptr;
    std::unique_ptr<System_Printers> system;
    int current = -1;
    QString pdf_folder;
};

State& state() {
    static State s;
    return s;
}

void make_default_current() {
    Printer_List& list = installed();
    const int index = list.default_index();
    // A default out of range falls back to the first printer. The choice is made once: a list that
    // is empty now has no current printer until select() or set_installed() is called again.
    state().current = index >= 0 && index < list.count() ? index : (list.count() > 0 ? 0 : -1);
}

} // namespace

Printer_List& installed() {
    State& s = state();
    if (!s.installed) {
        if (!s.system) s.system = std::make_unique<System_Printers>();
        // Set before make_default_current(), which calls installed() again and would otherwise
        // recurse without end.
        s.installed = s.system.get();
        make_default_current();
    }
    return *s.installed;
}

void set_installed(Printer_List* list) {
    State& s = state();
    s.installed = list;
    s.current = -1;
    // After nullptr the choice waits for the next installed() call, which puts back the system's
    // list, the same one if it was built before.
    if (list) make_default_current();
}

int count() {
    return installed().count();
}

QStringList device_names() {
    Printer_List& list = installed();
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names << list.at(i).device_name();
    return names;
}

Printer* current() {
    // Must come before the index is read: on first use installed() is what sets it.
    Printer_List& list = installed();
    const int index = state().current;
    return index >= 0 && index < list.count() ? &list.at(index) : nullptr;
}

bool select(const QString& device_name) {
    Printer_List& list = installed();
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i).device_name() == device_name) {
            state().current = i;
            return true;
        }
    }
    return false;
}

QString pdf_folder() {
    const QString& folder = state().pdf_folder;
    // Looked up at each call, so a later change of the program folder counts too.
    return folder.isEmpty() ? program::folder() : folder;
}

void set_pdf_folder(const QString& folder) {
    // "/tmp/out" becomes "/tmp/out/"; an empty folder stays empty, which stands for the program
    // folder.
    state().pdf_folder = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString font_family(const QString& name) {
    // Trimmed and lower-cased for the comparison alone: " ARIAL " is found, while an unlisted "
    // Verdana " comes back as "Verdana" with its capital.
    const QString key = name.trimmed().toLower();
    if (key == QStringLiteral("arial") || key == QStringLiteral("ms sans serif") ||
        key == QStringLiteral("microsoft sans serif") || key == QStringLiteral("helvetica"))
        return QStringLiteral("Liberation Sans");
    if (key == QStringLiteral("arial narrow")) return QStringLiteral("Liberation Sans Narrow");
    if (key == QStringLiteral("ms serif") || key == QStringLiteral("times new roman") ||
        key == QStringLiteral("times"))
        return QStringLiteral("Liberation Serif");
    if (key == QStringLiteral("courier new") || key == QStringLiteral("courier"))
        return QStringLiteral("Liberation Mono");
    return name.trimmed();
}

// ---- Fake printers

Fake_Printer::Fake_Printer(const QString& name, QSizeF paper_mm, double margin_mm,
                           double dots_per_mm)
    : name_(name), paper_mm_(paper_mm), margin_mm_(margin_mm), dots_per_mm_(dots_per_mm) {}

void Fake_Printer::set_orientation(int orientation) {
    if (!painter_.isActive()) orientation_ = orientation == Landscape ? Landscape : Portrait;
}

QSizeF Fake_Printer::printable_mm() const {
    // The margin goes off both sides: A4 with 5 mm leaves 200 x 287, swapped to 287 x 200 in
    // landscape.
    const QSizeF printable(paper_mm_.width() - 2 * margin_mm_, paper_mm_.height() - 2 * margin_mm_);
    return orientation_ == Landscape ? printable.transposed() : printable;
}

QSizeF Fake_Printer::paper_twips() const {
    const QSizeF paper = paper_mm_ * Twips_Per_Mm;
    return orientation_ == Landscape ? paper.transposed() : paper;
}

QPainter* Fake_Printer::page() {
    if (painter_.isActive()) return &painter_;
    const QSizeF mm = printable_mm();
    // 200 x 287 mm at 4 dots per mm make a picture of 800 x 1148.
    page_ = QImage(qRound(mm.width() * dots_per_mm_), qRound(mm.height() * dots_per_mm_),
                   QImage::Format_RGB32);
    // QPainter scales point-sized fonts by this density, so it is set before begin() to keep text
    // in proportion to the millimetres.
    const int dots_per_metre = qRound(dots_per_mm_ * 1000);
    page_.setDotsPerMeterX(dots_per_metre);
    page_.setDotsPerMeterY(dots_per_metre);
    // A new QImage holds undefined pixels until it is filled.
    page_.fill(Qt::white);
    if (!painter_.begin(&page_)) return nullptr;
    return &painter_;
}

bool Fake_Printer::end_document() {
    if (!painter_.isActive()) return true;
    painter_.end();
    if (fail_end) {
        // The failure works once; the lost document enters neither list, and the next one
        // succeeds.
        fail_end = false;
        return false;
    }
    // The copy shares its pixels, but the next page() gives page_ a new picture, so kept documents
    // do not change. Both lists grow together: document_names[i] belongs to documents[i].
    documents.push_back(page_);
    document_names << document_name_;
    return true;
}

Fake_Printer& Fake_Printers::add(const QString& name, QSizeF paper_mm, double margin_mm,
                                 double dots_per_mm) {
    printers_.push_back(std::make_unique<Fake_Printer>(name, paper_mm, margin_mm, dots_per_mm));
    // The reference stays good when more printers are added, as the vector moves just the
    // pointers.
    return *printers_.back();
}

} // namespace platform::printing
