// Writes a CSV of awkward record lines, some with a corrected area beside
// them, to the path given, for a CSV reader that is not ours to read back
// (csv_roundtrip.py).
#include "core/results/ExportFiles.h"
#include "core/results/SpreadsheetText.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace mirubena;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QStringList lines{
        QStringLiteral("☆葉っぱ, 大きい.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"),
        QStringLiteral("★say \"cheese\".bmp 1234.5ｃｍ2 （ 点の数･･99999個 ）  1月5日 AM 9:00"),
        QStringLiteral("☆ 0.5ｃｍ2 （ 点の数･･12個 ）  12月31日 PM 12:59"),
        QStringLiteral("not, a \"record\""),
        QStringLiteral("☆=1+2.jpg 0.5ｃｍ2 （ 点の数･･12個 ）  1月5日 AM 9:00"),
        QStringLiteral("★-2+3.jpg -2.5ｃｍ2 （ 点の数･･-7個 ）  1月5日 AM 9:00"),
        QStringLiteral("@SUM(1+1), \"x\""),
    };
    // Calculated in this run: the first, the second (written with a decimal
    // comma) and the sixth; the others were loaded. The first and the second
    // were eaten leaves.
    const QStringList correctedAreas{"12.07", "1230,25", "", "", "", "0.48"};
    const EatenColumnsList eaten{{"1.53", "13.60", "11.3"}, {"20,5", "1250,75", "1,6"}};
    const Outcome<> written =
        writeExportFile(QString::fromLocal8Bit(argv[1]), csvTable(lines, correctedAreas, {}, eaten));
    if (!written) {
        QTextStream(stderr) << written.message() << '\n';
        return 1;
    }
    return 0;
}
