#include "ui/system/LeavingGuard.h"

#include "core/results/RunRecords.h"

#include <emscripten.h>

namespace mirubena {

namespace {

// clang-format off: JavaScript
EM_JS(void, tellUnsaved, (int count), { globalThis.mirubenaUnsaved = count; });
// clang-format on

// Often enough that a record is guarded before a hand reaches the tab's close
// box; the page only reads a number.
constexpr int WatchMilliseconds = 200;

} // namespace

// The page cannot ask the program while it waits in a dialog, so the program
// tells the page whenever the number changes.
LeavingGuard::LeavingGuard(const RunRecords &records, QObject *parent)
    : QObject(parent)
    , m_records(records)
{
    m_watch.setInterval(WatchMilliseconds);
    connect(&m_watch, &QTimer::timeout, this, &LeavingGuard::tell);
    m_watch.start();
    tell();
}

void LeavingGuard::tell()
{
    const int unsaved = m_records.list().unsavedCount();
    if (unsaved != m_told) {
        m_told = unsaved;
        tellUnsaved(unsaved);
    }
}

} // namespace mirubena
