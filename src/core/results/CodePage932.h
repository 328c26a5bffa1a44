#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Code page 932 (Shift_JIS as Windows writes it), converted by the program's
// own table, made from Windows' conversion (tools/codepage932), so the data
// file holds the same bytes whichever system wrote or reads it. Each
// conversion is all or nothing; the data file's codec decides what stands for
// a failure.
namespace mirubena::CodePage932 {

// Whether the code page can be converted at all: always, with the table.
bool available();

// The text's bytes, or nothing when a character has no code (a lone
// surrogate included).
std::optional<QByteArray> encode(QStringView text);

// The bytes' text, or nothing when a byte or pair is not a code of the page
// (a lead byte cut off at the end included).
std::optional<QString> decode(QByteArrayView bytes);

} // namespace mirubena::CodePage932
