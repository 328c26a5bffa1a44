#include "core/results/RunRecords.h"

#include <QPointer>
#include <QTest>

using namespace mirubena;

namespace {

MeasurementFields fields(const QString &mark, const QString &file)
{
    return MeasurementFields{mark, file, u"12.3"_qs, u"2456"_qs, u"10月22日 午後 3:05"_qs};
}

} // namespace

// The run's records without any window: what the main window adds, what the
// results window shows and saves from, and what outlives its list.
class TestRunRecords : public QObject
{
    Q_OBJECT

private slots:
    void recordsKeepWhatTheLineHasNoRoomFor()
    {
        RunRecords records;
        records.list().appendLoaded({u"old record"_qs});
        records.addRecord(fields(u"☆"_qs, u"★葉.jpg"_qs), u"12.1"_qs);
        records.addRecord(fields(u"★"_qs, u"b.jpg"_qs), QString());
        const ResultsList &list = records.list();
        QCOMPARE(list.rows(), (QStringList{u"old record"_qs,
                                           u"☆★葉.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"_qs,
                                           u"★b.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"_qs}));
        QCOMPARE(list.knownMark(0), std::nullopt);
        QCOMPARE(list.knownMark(1), std::optional<QString>(u"☆"_qs));
        QCOMPARE(list.knownMark(2), std::optional<QString>(u"★"_qs));
        QCOMPARE(list.correctedArea(1), u"12.1"_qs);
        QCOMPARE(list.correctedArea(2), QString());
    }

    // An eaten leaf's record line is the same as any other's; its eaten
    // parts are kept beside it.
    void eatenLeafKeepsItsRecordLine()
    {
        RunRecords records;
        records.addRecord(fields(u"☆"_qs, u"葉.jpg"_qs), u"12.1"_qs, {u"3.0"_qs, u"15.1"_qs, u"19.9"_qs});
        records.addRecord(fields(u"☆"_qs, u"葉.jpg"_qs), u"12.1"_qs);
        const ResultsList &list = records.list();
        QCOMPARE(list.rows().at(0), u"☆葉.jpg 12.3ｃｍ2 （ 点の数･･2456個 ）  10月22日 午後 3:05"_qs);
        QCOMPARE(list.rows().at(1), list.rows().at(0));
        QCOMPARE(list.eatenColumns(0), (EatenColumns{u"3.0"_qs, u"15.1"_qs, u"19.9"_qs}));
        QVERIFY(list.eatenColumns(1).isEmpty());
        QCOMPARE(list.correctedArea(0), u"12.1"_qs);
    }

    // Loaded rows are in the file; made rows are not until a save.
    void whichRowsAreInTheFile()
    {
        RunRecords records;
        records.list().appendLoaded({u"a"_qs, u"b"_qs});
        records.addRecord(fields(u"☆"_qs, u"c.jpg"_qs), QString());
        QCOMPARE(records.list().savedCount(), 2);
        QCOMPARE(records.list().unsavedRowNumbers(), QList<int>{2});
        records.list().markSaved();
        QCOMPARE(records.list().savedCount(), 3);
        QCOMPARE(records.list().unsavedCount(), 0);
    }

    // The results window's close box takes its list along; the table
    // sheet's rows stay for the whole run.
    void discardingTheListKeepsTheTableSheet()
    {
        RunRecords records;
        records.addRecord(fields(u"☆"_qs, u"a.jpg"_qs), QString());
        records.tableSheet().store(u"a.jpg"_qs, u"12.3"_qs, u"2456"_qs);
        auto *keeper = new QObject;
        QPointer<ResultsList> old = &records.list();
        records.discardList(keeper);
        QVERIFY(old);
        QCOMPARE(old->rowCount(), 1);
        QCOMPARE(records.list().rowCount(), 0);
        QCOMPARE(records.tableSheet().rows, (QList<SheetRow>{{u"a.jpg"_qs, u"12.3"_qs, u"2456"_qs}}));
        delete keeper;
        QVERIFY(!old);
    }
};

QTEST_GUILESS_MAIN(TestRunRecords)
#include "tst_runrecords.moc"
