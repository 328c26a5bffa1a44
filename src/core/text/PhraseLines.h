#pragma once

#include <QString>
#include <QStringView>

namespace mirubena {

// How every balloon and question lays out its lines: a text breaks only
// between phrases, never inside a word, so a pupil reads "ちがいます。"
// whole instead of "ちがいま" over "す。".
//
// A phrase ends at a blank (the texts leave one between phrases where a line
// may break, as books for children do), after 、 。 ？ ！ unless a closing
// bracket follows, and before an opening bracket; a blank after a digit or
// before "%" or "ｃｍ2" keeps a number with its unit, one between a Latin word
// and kana keeps them together ("Zelk.dat に", "PDF ファイル"). A "\n" in the text
// always breaks.

// Width of a text in columns: a full-width character takes two, a half-width
// one (ASCII, half-width kana) one.
int textColumns(QStringView text);

// The widest a balloon's or a question's line grows, in columns: twenty-one
// full-width characters, a short breath of reading.
inline constexpr int PhraseLineColumns = 42;

// The text with its phrases gathered into lines of at most maxColumns, each
// line as full as it can be; a single phrase wider than that stays whole on
// a line of its own. Blanks where a line breaks are dropped; lines carry no
// blank at either end.
QString breakBetweenPhrases(const QString &text, int maxColumns = PhraseLineColumns);

} // namespace mirubena
