#pragma once

#include <QString>

namespace mirubena {

// What a record of an eaten leaf carries beside it into the copy and the CSV,
// as cell texts: the eaten area and the whole leaf's in cm², and the eaten
// share in percent. All empty for a leaf with no eaten parts and for a row
// loaded from the data file.
struct EatenColumns
{
    QString eatenArea;
    QString wholeArea;
    QString percent;

    bool isEmpty() const { return eatenArea.isEmpty() && wholeArea.isEmpty() && percent.isEmpty(); }
    friend bool operator==(const EatenColumns &, const EatenColumns &) = default;
};

} // namespace mirubena
