#pragma once

#include <QObject>
#include <QTimer>

namespace mirubena {

class RunRecords;

// In the browser a closed tab or a reload ends the program without asking:
// while the run has records not yet saved, the page asks the browser to
// warn before it goes (the browser's own "leave this site?" question), so a
// measurement is not lost to a slip of the finger.
class LeavingGuard : public QObject
{
    Q_OBJECT

public:
    explicit LeavingGuard(const RunRecords &records, QObject *parent = nullptr);

private:
    void tell();

    const RunRecords &m_records;
    QTimer m_watch;
    int m_told = -1;
};

} // namespace mirubena
