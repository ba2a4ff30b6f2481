// Writes a clip data folder for tests and benchmarks:
//   ovanta_store_generator <folder> [--sheets N] [--clips M] [--pictures-every P]
//                                   [--slots S] [--history H] [--seed X]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "store_generator.h"

// Turns the command line into a StoreLayout, writes the store and prints the totals. The exit code
// is 0 when the store is written, 1 when writing it failed and 2 when not exactly one folder is
// given.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ovanta_store_generator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a clip data folder in the stored clip layouts."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The clip data folder to write."));
    // The option defaults repeat those of StoreLayout as text. The parsed values overwrite the
    // layout's fields below, so a default changed only in the struct has no effect on this tool.
    const QCommandLineOption sheets(QStringLiteral("sheets"), QStringLiteral("Sheets to fill (default 20)."),
                                    QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption clips(QStringLiteral("clips"),
                                   QStringLiteral("Clips per sheet, at most 533 (default 533)."),
                                   QStringLiteral("M"), QStringLiteral("533"));
    const QCommandLineOption pictures(QStringLiteral("pictures-every"),
                                      QStringLiteral("Every P-th clip is a picture, 0 for none (default 4)."),
                                      QStringLiteral("P"), QStringLiteral("4"));
    // Not named slots, because Qt's headers define that word as a macro.
    const QCommandLineOption slotOption(QStringLiteral("slots"),
                                        QStringLiteral("Clipboard slots to fill (default 25)."),
                                        QStringLiteral("S"), QStringLiteral("25"));
    const QCommandLineOption history(
        QStringLiteral("history"),
        QStringLiteral("Captures copied into the history ring (default 533, a full ring)."),
        QStringLiteral("H"), QStringLiteral("533"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the sample texts (default 1)."),
                                  QStringLiteral("X"), QStringLiteral("1"));
    parser.addOptions({sheets, clips, pictures, slotOption, history, seed});
    parser.process(app);
    // showHelp ends the process, so front() below has its one entry. process() above likewise ends
    // it for --help and for unknown options.
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    // The encryption fields keep their defaults: encryptedEvery is 0, so no clip is encrypted and
    // no "Keys.dat" is written.
    ovanta::tools::StoreLayout layout;
    // toInt gives 0 for text that is no number, and the writing loops do nothing for 0 or less, so
    // "--sheets x" writes no sheet.
    layout.sheets = parser.value(sheets).toInt();
    layout.clipsPerSheet = parser.value(clips).toInt();
    layout.pictureEvery = parser.value(pictures).toInt();
    layout.clipboardSlots = parser.value(slotOption).toInt();
    layout.historyInserts = parser.value(history).toInt();
    layout.seed = parser.value(seed).toUInt();

    // The time takes in drawing the sample pictures, which the writer does once before the first
    // file.
    QElapsedTimer timer;
    timer.start();
    ovanta::tools::StoreCounts counts;
    QString error;
    if (!ovanta::tools::writeClipStore(parser.positionalArguments().front(), layout, &counts, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d clips, %d files, %lld bytes in %lld ms\n", counts.clips, counts.files,
                static_cast<long long>(counts.bytes), static_cast<long long>(timer.elapsed()));
    return 0;
}
