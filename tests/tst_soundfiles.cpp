// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files of every common kind, made here by our own generator, libsndfile and the lame
// encoder: exact lengths, sample-exact seeks, more channels mixed down, and (with a sound server,
// as tests/e2e/soundfiles.sh runs it) every file heard whole through a null sink.
#include "SoundGen.h"
#include "sound/MciInterpreter.h"
#include "sound/OutputLevel.h"
#include "sound/PulseServer.h"
#include "sound/SoundDecoder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

using sound::SoundDecoder;

namespace
{

struct Fixture {
    QString name;
    QString file;
    int rate;
    int64_t frames;      // the true length
    int64_t lengthSlack; // what the file cannot tell us (see the table)
};

// Records a sink's monitor, mono at 44.1 kHz, for as long as it lives.
class MonitorRecorder
{
public:
    explicit MonitorRecorder(const QByteArray &monitor)
    {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 44100, 1};
        // Samples handed over every 10 ms, and up to a minute kept for a recorder held up by a
        // busy machine: it loses nothing, however late it reads.
        const pa_buffer_attr attr{uint32_t(sizeof(float) * 44100 * 60), uint32_t(-1), uint32_t(-1),
                                  uint32_t(-1), uint32_t(441 * sizeof(float))};
        m_stream = pa_simple_new(nullptr, "tst_soundfiles", PA_STREAM_RECORD, monitor.constData(),
                                 "record", &spec, nullptr, &attr, nullptr);
        if (m_stream)
            m_thread = std::thread([this] {
                std::vector<float> block(441);
                while (!m_quit && pa_simple_read(m_stream, block.data(),
                                                 block.size() * sizeof(float), nullptr) == 0) {
                    std::lock_guard lock(m_mutex);
                    m_samples.insert(m_samples.end(), block.begin(), block.end());
                }
            });
    }
    ~MonitorRecorder()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
    }
    bool ok() const { return m_stream; }
    // Seconds of sound (10 ms windows above a low threshold).
    double loudSeconds() { return double(loudWindows().count) / 100.0; }
    // Whether the recording has some sound and then `seconds` of silence after it: what was
    // played has all come through the sink (the recorder, not the player, may lag behind).
    bool quietFor(double seconds)
    {
        const Windows w = loudWindows();
        return w.count > 0 && double(w.total - w.last - 1) / 100.0 >= seconds;
    }

private:
    struct Windows {
        int count = 0; // loud windows
        int last = -1; // the last loud one
        int total = 0; // windows recorded
    };
    Windows loudWindows()
    {
        std::lock_guard lock(m_mutex);
        Windows w;
        for (size_t i = 0; i + 441 <= m_samples.size(); i += 441, ++w.total) {
            double sum = 0;
            for (size_t j = i; j < i + 441; ++j)
                sum += double(m_samples[j]) * m_samples[j];
            if (std::sqrt(sum / 441) > 0.01) {
                ++w.count;
                w.last = w.total;
            }
        }
        return w;
    }

    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::mutex m_mutex;
    std::vector<float> m_samples;
};

std::vector<float> decodeAll(SoundDecoder &decoder)
{
    std::vector<float> all(size_t(decoder.frames() + 4096) * 2);
    const int64_t n = decoder.readStereo(all.data(), decoder.frames() + 4096);
    all.resize(size_t(n) * 2);
    return all;
}

} // namespace

class tst_SoundFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::vector<Fixture> fixtures;

    QString path(const QString &name) { return dir.filePath(name); }

    void addSndfile(const QString &name, int format, int rate, int channels = 1, int64_t slack = 0)
    {
        const QString file = path(name);
        const std::vector<float> mono = SoundGen::tone(440, 1.0, rate);
        std::vector<float> frames;
        for (float v : mono)
            frames.insert(frames.end(), size_t(channels), v);
        QCOMPARE(SoundGen::writeFrames(file.toStdString(), frames, rate, channels, format),
                 std::string());
        fixtures.push_back({name, file, rate, int64_t(mono.size()), slack});
    }

    // MP3 through the lame encoder, from a WAV of the varied signal.
    void addMp3(const QString &name, const QStringList &options, int64_t slack)
    {
        constexpr int Rate = 44100;
        const QString wav = path(name + QStringLiteral(".source.wav"));
        const std::vector<float> mono = SoundGen::varied(1.5, Rate);
        QCOMPARE(SoundGen::writeFrames(wav.toStdString(), mono, Rate, 1,
                                       SF_FORMAT_WAV | SF_FORMAT_PCM_16),
                 std::string());
        const QString file = path(name);
        QProcess lame;
        lame.start(QStringLiteral("lame"),
                   QStringList{QStringLiteral("--quiet")} + options + QStringList{wav, file});
        QVERIFY2(lame.waitForFinished(30000) && lame.exitCode() == 0,
                 "the lame encoder is needed (Debian package lame)");
        fixtures.push_back({name, file, Rate, int64_t(mono.size()), slack});
    }

private slots:
    void initTestCase()
    {
        constexpr int Wav = SF_FORMAT_WAV;
        addSndfile(QStringLiteral("pcm16.wav"), Wav | SF_FORMAT_PCM_16, 44100);
        addSndfile(QStringLiteral("pcm24 stereo.wav"), Wav | SF_FORMAT_PCM_24, 48000, 2);
        addSndfile(QStringLiteral("pcm32.wav"), Wav | SF_FORMAT_PCM_32, 22050);
        addSndfile(QStringLiteral("u8 8k.wav"), Wav | SF_FORMAT_PCM_U8, 8000);
        addSndfile(QStringLiteral("float 96k.wav"), Wav | SF_FORMAT_FLOAT, 96000);
        addSndfile(QStringLiteral("double.wav"), Wav | SF_FORMAT_DOUBLE, 44100);
        addSndfile(QStringLiteral("alaw.wav"), Wav | SF_FORMAT_ALAW, 8000);
        addSndfile(QStringLiteral("ulaw.wav"), Wav | SF_FORMAT_ULAW, 8000);
        // libsndfile writes the length padded to whole blocks (of 505 samples) into the fact
        // chunk of its IMA files; other writers, and its MS ADPCM, give the true one.
        addSndfile(QStringLiteral("ima adpcm.wav"), Wav | SF_FORMAT_IMA_ADPCM, 22050, 1, 504);
        addSndfile(QStringLiteral("ms adpcm.wav"), Wav | SF_FORMAT_MS_ADPCM, 22050);
        addSndfile(QStringLiteral("six channels.wav"), Wav | SF_FORMAT_PCM_16, 48000, 6);
        addSndfile(QStringLiteral("tone.flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100);
        addSndfile(QStringLiteral("tone.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2);
        addSndfile(QStringLiteral("tone.opus"), SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000);
        // With a LAME/Xing/Info header the encoder's delay and padding are known and removed:
        // exact. Without one nothing in the file says how much of the first and the last frame
        // is padding: the length is what decodes, one frame (1,152 samples) plus the encoder's
        // delay (576 + 529) at most beyond the true one.
        addMp3(QStringLiteral("cbr info.mp3"), {QStringLiteral("-b"), QStringLiteral("128")}, 0);
        addMp3(QStringLiteral("vbr xing.mp3"), {QStringLiteral("-V"), QStringLiteral("4")}, 0);
        addMp3(QStringLiteral("cbr bare.mp3"),
               {QStringLiteral("-b"), QStringLiteral("128"), QStringLiteral("-t")}, 1152 + 1105);
        addMp3(QStringLiteral("vbr bare.mp3"),
               {QStringLiteral("-V"), QStringLiteral("4"), QStringLiteral("-t")}, 1152 + 1105);
    }

    void lengthIsExact_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < fixtures.size(); ++i)
            QTest::newRow(qPrintable(fixtures[i].name)) << int(i);
    }
    void lengthIsExact()
    {
        QFETCH(int, index);
        const Fixture &f = fixtures[size_t(index)];
        SoundDecoder::Error error;
        auto decoder = SoundDecoder::open(f.file, &error);
        QVERIFY(decoder);
        QCOMPARE(decoder->rate(), f.rate);
        // Within a millisecond of the truth (or of what the file can tell), and everything the
        // length promises decodes: nothing is cut short.
        const int64_t oneMs = f.rate / 1000;
        QVERIFY2(
            decoder->frames() >= f.frames - oneMs &&
                decoder->frames() <= f.frames + oneMs + f.lengthSlack,
            qPrintable(QStringLiteral("%1 frames, true %2").arg(decoder->frames()).arg(f.frames)));
        QCOMPARE(int64_t(decodeAll(*decoder).size() / 2), decoder->frames());
        // The same through the media-control interface, in milliseconds.
        sound::MciInterpreter mci(sound::silentOutputs());
        QCOMPARE(mci.send("open \"" + f.file.toStdString() + "\" alias song", nullptr, 0), 0);
        char reply[32];
        QCOMPARE(mci.send("status song length", reply, sizeof reply), 0);
        QCOMPARE(qint64(QByteArray(reply).toLongLong()), decoder->frames() * 1000 / f.rate);
    }

    // An MP3 followed by gigabytes that are no sound (a damaged copy, a file glued to another)
    // opens as quickly as the sound alone, and is as long: the walk over its frames stops where
    // they end. It once took 15 s, on the thread that draws the clock, at the alarm second.
    void aLongTailThatIsNoSoundIsNotRead()
    {
        const Fixture &bare = *std::find_if(fixtures.begin(), fixtures.end(), [](const Fixture &f) {
            return f.name == QLatin1String("cbr bare.mp3");
        });
        const QString tailed = path(QStringLiteral("tailed.mp3"));
        QFile::remove(tailed);
        QVERIFY(QFile::copy(bare.file, tailed));
        QFile file(tailed);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() + (qint64(2) << 30))); // sparse: no disk is used
        file.close();
        SoundDecoder::Error error;
        const auto plain = SoundDecoder::open(bare.file, &error);
        QElapsedTimer took;
        took.start();
        const auto decoder = SoundDecoder::open(tailed, &error);
        const qint64 ms = took.elapsed();
        QFile::remove(tailed);
        QVERIFY(plain && decoder);
        QCOMPARE(decoder->frames(), plain->frames());
        qInfo("opened with a 2 GiB tail in %lld ms", ms);
        QVERIFY2(ms < 5000, qPrintable(QString::number(ms)));
    }

    void seeksLandOnTheSample_data() { lengthIsExact_data(); }
    void seeksLandOnTheSample()
    {
        QFETCH(int, index);
        const Fixture &f = fixtures[size_t(index)];
        SoundDecoder::Error error;
        auto decoder = SoundDecoder::open(f.file, &error);
        QVERIFY(decoder);
        const std::vector<float> all = decodeAll(*decoder);
        for (const int64_t at : {int64_t(0), int64_t(1), int64_t(1151), f.frames / 3,
                                 f.frames * 2 / 3 + 7, decoder->frames() - 100}) {
            decoder->seek(at);
            std::vector<float> some(200);
            const int64_t n = decoder->readStereo(some.data(), 100);
            QCOMPARE(n, std::min<int64_t>(100, decoder->frames() - at));
            for (int64_t i = 0; i < n * 2; ++i)
                QVERIFY2(std::fabs(some[size_t(i)] - all[size_t(at * 2 + i)]) < 1e-6f,
                         qPrintable(QStringLiteral("frame %1 after a seek to %2 differs")
                                        .arg(at + i / 2)
                                        .arg(at)));
        }
    }

    // A 5.1 file whose every channel carries a tone of its own: each is heard, and on its own
    // side (front and back left on the left, right on the right, centre and bass on both).
    void everyChannelIsHeardOnItsSide_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("front left") << 0 << true << false;
        QTest::newRow("front right") << 1 << false << true;
        QTest::newRow("centre") << 2 << true << true;
        QTest::newRow("bass") << 3 << true << true;
        QTest::newRow("back left") << 4 << true << false;
        QTest::newRow("back right") << 5 << false << true;
    }
    void everyChannelIsHeardOnItsSide()
    {
        QFETCH(int, channel);
        QFETCH(bool, left);
        QFETCH(bool, right);
        constexpr int Rate = 48000;
        const auto frequency = [](int c) { return 300.0 + 150.0 * c; };
        const QString file = path(QStringLiteral("six tones.wav"));
        if (!QFile::exists(file)) {
            std::vector<std::vector<float>> tones;
            tones.reserve(6);
            for (int c = 0; c < 6; ++c)
                tones.push_back(SoundGen::tone(frequency(c), 0.5, Rate));
            std::vector<float> frames(tones[0].size() * 6);
            for (size_t i = 0; i < frames.size(); ++i)
                frames[i] = tones[i % 6][i / 6] * 0.5f;
            QCOMPARE(SoundGen::writeFrames(file.toStdString(), frames, Rate, 6,
                                           SF_FORMAT_WAV | SF_FORMAT_PCM_16),
                     std::string());
        }
        SoundDecoder::Error error;
        auto decoder = SoundDecoder::open(file, &error);
        QVERIFY(decoder);
        QCOMPARE(decoder->channels(), 6);
        const std::vector<float> stereo = decodeAll(*decoder);
        // The strength of the channel's own tone on each side (Goertzel).
        const auto strength = [&](int side) {
            const double w = 2 * M_PI * frequency(channel) / Rate;
            double s1 = 0, s2 = 0;
            for (size_t i = size_t(side); i < stereo.size(); i += 2) {
                const double s0 = stereo[i] + 2 * std::cos(w) * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) * 2 /
                   double(stereo.size());
        };
        const double l = strength(0), r = strength(1);
        const auto heard = [](double v, bool expected) { return expected ? v > 0.005 : v < 0.001; };
        QVERIFY2(heard(l, left) && heard(r, right),
                 qPrintable(QStringLiteral("left %1, right %2").arg(l).arg(r)));
        // Every channel at full scale cannot clip.
        std::vector<float> full(6, 1.0f), out(2);
        sound::mixToStereo(full.data(), 6, sound::stereoGains(6).data(), out.data(), 1);
        QVERIFY(out[0] <= 1.0001f && out[1] <= 1.0001f);
    }

    // A WAV cut short (its header claims five seconds, it holds 10 ms) reports what it holds,
    // so the alarm can tell it would be as good as silent.
    void aCutFileReportsWhatItHolds()
    {
        const QString file = path(QStringLiteral("cut.wav"));
        QCOMPARE(SoundGen::writeFrames(file.toStdString(), SoundGen::tone(440, 5, 44100), 44100, 1,
                                       SF_FORMAT_WAV | SF_FORMAT_PCM_16),
                 std::string());
        QVERIFY(QFile::resize(file, 44 + 441 * 2));
        SoundDecoder::Error error;
        auto decoder = SoundDecoder::open(file, &error);
        QVERIFY(decoder);
        QCOMPARE(decoder->frames(), int64_t(441));
    }

    void heardWholeThroughTheServer_data() { lengthIsExact_data(); }
    void heardWholeThroughTheServer()
    {
        const QByteArray monitor = qgetenv("ROUSEWICK_TEST_MONITOR");
        if (monitor.isEmpty())
            QSKIP("needs a sound server with a null sink: tests/e2e/soundfiles.sh runs this");
        QFETCH(int, index);
        const Fixture &f = fixtures[size_t(index)];
        sound::MciInterpreter mci;
        QCOMPARE(mci.send("open \"" + f.file.toStdString() + "\" alias song", nullptr, 0), 0);
        char reply[64];
        QCOMPARE(mci.send("sysinfo song installname", reply, sizeof reply), 0);
        QVERIFY2(QByteArray(reply).contains("PulseAudio"), reply);
        MonitorRecorder recorder(monitor);
        QVERIFY(recorder.ok());
        QTest::qWait(100);
        QCOMPARE(mci.send("play song", nullptr, 0), 0);
        QTRY_VERIFY_WITH_TIMEOUT(mci.send("status song mode", reply, sizeof reply) == 0 &&
                                     QByteArray(reply) == "stopped",
                                 5000);
        // Everything played has reached the recorder once half a second of silence follows it
        // (the sink holds 20 ms; the rest is a recorder held up by a busy machine).
        QTRY_VERIFY_WITH_TIMEOUT(recorder.quietFor(0.5), 10000);
        const double heard = recorder.loudSeconds();
        const double length = double(f.frames) / f.rate;
        qInfo("heard %.2f s of %.3f s", heard, length);
        QVERIFY2(std::fabs(heard - length) <= 0.03,
                 qPrintable(QStringLiteral("heard %1 s of %2 s").arg(heard).arg(length)));
    }

    // A ring that begins while the output of the one before is still being put back: the output
    // is raised again once put back, not left muted under the new ring.
    void outputRaisedForARingBegunWhileItIsPutBack()
    {
        if (qgetenv("ROUSEWICK_TEST_MONITOR").isEmpty())
            QSKIP("needs a sound server with a null sink: tests/e2e/soundfiles.sh runs this");
        const auto pactl = [](const QStringList &arguments) {
            QProcess p;
            p.start(QStringLiteral("pactl"), arguments);
            p.waitForFinished(5000);
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        const auto muted = [&] {
            return pactl({QStringLiteral("get-sink-mute"), QStringLiteral("e2e")})
                .endsWith(QStringLiteral("yes"));
        };
        pactl({QStringLiteral("set-sink-mute"), QStringLiteral("e2e"), QStringLiteral("1")});
        QVERIFY(sound::soundServerAvailable());
        sound::OutputRaise output;
        output.raise(30, 100);
        QTRY_VERIFY_WITH_TIMEOUT(output.raised() && !muted(), 5000);
        {
            const sound::PulseServer::Lock lock; // both asked before the server answers
            output.restore();
            output.raise(30, 100);
        }
        QTest::qWait(500);
        QTRY_VERIFY2_WITH_TIMEOUT(output.raised() && !muted(),
                                  "the output was left muted under the new ring", 5000);
        QVERIFY(output.restoreNow(2000));
        QVERIFY(muted());
    }
};

QTEST_MAIN(tst_SoundFiles)
#include "tst_soundfiles.moc"
