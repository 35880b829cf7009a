// SPDX-License-Identifier: GPL-3.0-or-later
// The wake helper as the program meets it, on an ordinary clock: what each input gets for an
// answer, that it never aims the timer at an instant already past, that bad input is refused
// without costing it a later line, and that it keeps nothing it does not need.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace
{

const QString Helper = QStringLiteral(WAKE_HELPER);

// "{+N}" in a test's text: the instant N seconds from now.
QByteArray withInstants(const QByteArray &text, qint64 now)
{
    static const QRegularExpression instant(QStringLiteral("\\{([+-]\\d+)\\}"));
    QString s = QString::fromLatin1(text);
    for (auto m = instant.match(s); m.hasMatch(); m = instant.match(s))
        s.replace(m.capturedStart(), m.capturedLength(),
                  QString::number(now + m.captured(1).toLongLong()));
    return s.toLatin1();
}

// Whether `got` reads as `expected`, each "{+N}" in it within a second of now + N.
bool sameWithin(const QString &got, const QString &expected, qint64 now)
{
    const QStringList g = got.split(QLatin1Char(' '));
    const QStringList e = expected.split(QLatin1Char(' '));
    if (g.size() != e.size())
        return false;
    for (qsizetype i = 0; i < g.size(); ++i) {
        const QString want = QString::fromLatin1(withInstants(e[i].toLatin1(), now));
        if (want == e[i] ? g[i] != want : std::abs(g[i].toLongLong() - want.toLongLong()) > 1)
            return false;
    }
    return true;
}

QStringList readAnswers(QProcess &helper, int count)
{
    QStringList lines;
    while (lines.size() < count && helper.waitForReadyRead(5000))
        while (helper.canReadLine())
            lines << QString::fromLatin1(helper.readLine()).trimmed();
    return lines;
}

} // namespace

class tst_wakehelper : public QObject
{
    Q_OBJECT
private slots:
    void eachLineIsAnswered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("expected"); // after "ready"; "{+N}" is now + N
        const QStringList lead60 = {QStringLiteral("--lead"), QStringLiteral("60")};
        QTest::newRow("an alarm to come: a lead before it")
            << lead60 << QByteArray("{+600}\n") << QStringList{"set {+600} {+540}"};
        QTest::newRow("an alarm within the lead: a moment from now, not the past")
            << lead60 << QByteArray("{+20}\n") << QStringList{"set {+20} {+5}"};
        QTest::newRow("an instant already past is refused")
            << lead60 << QByteArray("{-10}\n{+600}\n")
            << QStringList{"refused: {-10}", "set {+600} {+540}"};
        QTest::newRow("no number") << lead60 << QByteArray("seven tomorrow\n{+600}\n")
                                   << QStringList{"refused: seven tomorrow", "set {+600} {+540}"};
        QTest::newRow("an overlong line is refused whole, its tail no line of its own")
            << lead60 << QByteArray(300, '7') + "\n{+600}\n"
            << QStringList{"refused: (a line too long)", "set {+600} {+540}"};
        QTest::newRow("a line just too long for an instant, with junk beyond")
            << lead60 << "{+600}" + QByteArray(60, ' ') + "x\n{+700}\n"
            << QStringList{"refused: (a line too long)", "set {+700} {+640}"};
        QTest::newRow("a NUL byte stops no later line")
            << lead60 << QByteArray("{+600}\0\n{+700}\n", 16)
            << QStringList{"refused: (a line with a NUL byte)", "set {+700} {+640}"};
        QTest::newRow("lines split across reads and joined in one")
            << lead60 << QByteArray("{+600}\n{+700}\n")
            << QStringList{"set {+600} {+540}", "set {+700} {+640}"};
    }
    void eachLineIsAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, expected);
        QProcess helper;
        helper.start(Helper, QStringList{QStringLiteral("--clock"), QStringLiteral("realtime")} +
                                 arguments);
        QVERIFY(helper.waitForStarted());
        QCOMPARE(readAnswers(helper, 1), QStringList{QStringLiteral("ready")});
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        helper.write(withInstants(input, now));
        const QStringList got = readAnswers(helper, int(expected.size()));
        QCOMPARE(got.size(), expected.size());
        // A second may pass between the test's now and the helper's.
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(sameWithin(got[i], expected[i], now),
                     qPrintable(got[i] + " / " + expected[i]));
        QCOMPARE(helper.state(), QProcess::Running); // nothing refused ended it
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(5000));
        QCOMPARE(helper.exitCode(), 0);
    }

    void badOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("negative lead") << QStringList{"--lead", "-5"};
        QTest::newRow("a lead past any number") << QStringList{"--lead", "99999999999999999999"};
        QTest::newRow("the smallest number") << QStringList{"--lead", "-9223372036854775808"};
        QTest::newRow("a lead of days") << QStringList{"--lead", "86400"};
        QTest::newRow("words") << QStringList{"--lead", "soon"};
        QTest::newRow("no value") << QStringList{"--lead"};
        QTest::newRow("another clock") << QStringList{"--clock", "monotonic"};
    }
    void badOptionsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QProcess helper;
        helper.start(Helper, arguments);
        QVERIFY(helper.waitForFinished(5000));
        QCOMPARE(helper.exitCode(), 2);
        QVERIFY(helper.readAllStandardError().startsWith("usage:"));
    }

    // An input that fails (a pipe end it cannot read from) ends the helper instead of waking it
    // over and over.
    void brokenInputEndsIt()
    {
        QProcess helper;
        helper.setChildProcessModifier([] {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDIN_FILENO); // a write end, its reader gone: POLLERR
            }
        });
        helper.start(Helper, {QStringLiteral("--clock"), QStringLiteral("realtime")});
        QVERIFY(helper.waitForStarted());
        QVERIFY2(helper.waitForFinished(5000), "the helper goes on with a broken input");
        QCOMPARE(helper.exitCode(), 0);
    }

    // It keeps no descriptor of the program's and no capability once its timer is made.
    void keepsNothingItDoesNotNeed()
    {
        QProcess helper;
        helper.setChildProcessModifier([] {
            const int fd = ::open("/dev/null", O_RDONLY); // inherited, as a careless parent's
            if (fd >= 0 && fd != 9)
                ::dup2(fd, 9);
        });
        helper.start(Helper, {QStringLiteral("--clock"), QStringLiteral("realtime")});
        QVERIFY(helper.waitForStarted());
        QCOMPARE(readAnswers(helper, 1), QStringList{QStringLiteral("ready")});
        const QString proc = QStringLiteral("/proc/%1/").arg(helper.processId());
        QStringList open =
            QDir(proc + QStringLiteral("fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QStringList other;
        for (const QString &fd : open) {
            const QString target = QFile::symLinkTarget(proc + QStringLiteral("fd/") + fd);
            if (fd.toInt() > 2 && !target.contains(QLatin1String("timerfd")))
                other << fd + QStringLiteral(" -> ") + target;
        }
        QVERIFY2(other.isEmpty(), qPrintable(other.join(QLatin1Char(','))));
        QFile status(proc + QStringLiteral("status"));
        QVERIFY(status.open(QIODevice::ReadOnly));
        const QByteArray text = status.readAll();
        for (const char *set : {"CapEff:\t0000000000000000", "CapPrm:\t0000000000000000"})
            QVERIFY2(text.contains(set), text.constData());
        helper.closeWriteChannel();
        QVERIFY(helper.waitForFinished(5000));
    }
};

QTEST_MAIN(tst_wakehelper)
#include "tst_wakehelper.moc"
