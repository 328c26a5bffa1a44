#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Code page 932 (Shift_JIS as Windows writes it), converted by the system:
// its own conversion tables on Windows, ICU's "windows-31j" elsewhere, so the
// data file holds the same bytes whichever system wrote it. Each conversion
// is all or nothing; the data file's codec decides what stands for a failure.
namespace mirubena::CodePage932 {

// Whether the system can convert the code page at all.
bool available();

// The text's bytes, or nothing when a character has no code (a lone
// surrogate included) or the code page is unavailable.
std::optional<QByteArray> encode(QStringView text);

// The bytes' text, or nothing when a byte or pair is not a code of the page
// (a lead byte cut off at the end included) or the code page is unavailable.
std::optional<QString> decode(QByteArrayView bytes);

} // namespace mirubena::CodePage932
