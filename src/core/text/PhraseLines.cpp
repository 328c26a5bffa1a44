#include "core/text/PhraseLines.h"

#include <QList>
#include <QStringList>

namespace mirubena {

namespace {

bool isFullWidth(char32_t c)
{
    // Half-width katakana and the ASCII range are one column; the rest of the
    // text the program shows (kana, kanji, full-width forms, ①, ▲) is two.
    if (c < 0x1100)
        return false;
    if (c >= 0xFF61 && c <= 0xFFDC)
        return false;
    return true;
}

bool endsPhrase(QChar c)
{
    return QStringView(u"、。，．？！").contains(c);
}

// What never starts a line: punctuation and closing brackets belong to the
// phrase before them ("「処理開始」を" is one phrase).
bool closes(QChar c)
{
    return endsPhrase(c) || QStringView(u"」』）〉】").contains(c);
}

bool startsPhrase(QChar c)
{
    return QStringView(u"「『（〈【").contains(c);
}

// The phrases of one line: each keeps the blank that ended it, if any, so
// lines that stay together keep their blanks.
QStringList phrases(const QString &line)
{
    QStringList pieces;
    QString piece;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (startsPhrase(c) && !piece.trimmed().isEmpty() && !startsPhrase(piece.back())) {
            pieces.append(piece);
            piece.clear();
        }
        piece += c;
        const bool last = i + 1 == line.size();
        if (last)
            break;
        const QChar next = line.at(i + 1);
        // "2.1 %", "30.7 ｃｍ2" and "2 件" stay one phrase: a number never
        // leaves its unit or counter;
        // "Zelk.dat に" and "PDF ファイル" too: a word in Latin letters keeps
        // the kana that follows it.
        const QChar before = i > 0 ? line.at(i - 1) : QChar();
        const bool afterNumber = before.isDigit();
        const bool unitFollows = next == u'%' || next == u'ｃ';
        const bool particleFollows = before.unicode() > u' ' && before.unicode() < 0x80 &&
                                     next.unicode() >= 0x3041 && next.unicode() <= 0x30FF;
        if (c == u' ' && next != u' ' && !unitFollows && !afterNumber && !particleFollows) {
            pieces.append(piece);
            piece.clear();
        } else if (endsPhrase(c) && !closes(next) && next != u' ') {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

} // namespace

int textColumns(QStringView text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += isFullWidth(c) ? 2 : 1;
    return columns;
}

QString breakBetweenPhrases(const QString &text, int maxColumns)
{
    QStringList lines;
    for (const QString &given : text.split(u'\n')) {
        QString line;
        for (const QString &phrase : phrases(given)) {
            const QString joined = line + phrase;
            if (!line.trimmed().isEmpty() && textColumns(joined.trimmed()) > maxColumns) {
                lines.append(line.trimmed());
                line = phrase;
            } else {
                line = joined;
            }
        }
        lines.append(line.trimmed());
    }
    return lines.join(u'\n');
}

} // namespace mirubena
