#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace ovanta::text_editor {

// Where the printed text goes on its pages, in twips: 1000 margins, the line limit the page
// width less 2000, a new page once a line would start below the page height less 1200.
struct PrintPage {
    double width = 0;
    double height = 0;
    double lineHeight = 0;
};

struct PrintedLine {
    QString text;
    int page = 0;    // from 0
    double top = 0;  // twips from the top of the printable area
};

inline constexpr double kPrintMargin = 1000;
inline constexpr double kPrintFoot = 1200;

// The printed width of a text in twips.
using PrintWidth = std::function<double(QStringView)>;

// The text's lines as they are printed: every line break starts a line (empty lines print
// empty); tabs are expanded to 8 columns; a line wider than the limit breaks at its last blank,
// which is dropped, or, with no blank, is cut at the limit and goes on in the next line.
QList<QString> printLines(const QString& text, double limit, const PrintWidth& width);

// The lines placed on pages: the first stands one line below the top margin.
QList<PrintedLine> layOutPrint(const QString& text, const PrintPage& page, const PrintWidth& width);

// PrintText on a printer (or PDF file) made ready by the caller, in `font`. An empty reason
// when the whole text was printed; otherwise why it was not.
QString PrintText(QPagedPaintDevice& printer, const QString& text, const QFont& font);

}  // namespace ovanta::text_editor
