// The tests' QTest::qExec, renamed at their compile to runCoreTest: runs the
// test functions of the object but those left out in the browser build.
#include "CoreTestTable.h"

#include <QMetaMethod>
#include <QTest>

#include <cstdio>

namespace {

QStringList leftOut;

bool isTestFunction(const QMetaMethod &method)
{
    static const QStringList fixtures{"init", "cleanup", "initTestCase", "cleanupTestCase"};
    const QString name = QString::fromLatin1(method.name());
    return method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
           method.parameterCount() == 0 && !name.endsWith(QLatin1String("_data")) &&
           !fixtures.contains(name) && !name.startsWith(QLatin1String("initTestCase")) &&
           !name.startsWith(QLatin1String("cleanupTestCase"));
}

} // namespace

void leaveOut(const QStringList &functions)
{
    leftOut = functions;
}

namespace QTest {

int runCoreTest(QObject *testObject, int argc, char **argv);
int runCoreTest(QObject *testObject, const QStringList &arguments);

int runCoreTest(QObject *testObject, int argc, char **argv)
{
    // Functions named on the command line run as asked.
    if (leftOut.isEmpty() || argc > 1)
        return qExec(testObject, argc, argv);
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    const QMetaObject *meta = testObject->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QString name = QString::fromLatin1(method.name());
        if (isTestFunction(method) && !leftOut.contains(name))
            arguments << name;
    }
    for (const QString &name : leftOut)
        std::printf("LEFT OUT: %s::%s() (not in the browser's world)\n", meta->className(), qPrintable(name));
    return qExec(testObject, arguments);
}

int runCoreTest(QObject *testObject, const QStringList &arguments)
{
    return qExec(testObject, arguments);
}

} // namespace QTest
