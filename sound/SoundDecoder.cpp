// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace sound
{

namespace
{

// The length a compressed WAV file's "fact" chunk gives, which leaves out the padding of its
// last block; nothing when it has none.
std::optional<int64_t> waveFactLength(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(12).mid(8) != "WAVE")
        return std::nullopt;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const auto size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fact") && size >= 4) {
            const QByteArray count = file.read(4);
            if (count.size() == 4)
                return qFromLittleEndian<quint32>(count.constData());
            break;
        }
        if (header.startsWith("data") || !file.seek(file.pos() + size + (size & 1)))
            break;
    }
    return std::nullopt;
}

class SndfileDecoder final : public SoundDecoder
{
public:
    SndfileDecoder(SNDFILE *file, const SF_INFO &info, int64_t frames)
        : SoundDecoder(info.channels, info.samplerate, frames), m_file(file),
          m_primed((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS ||
                   (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS)
    {
    }
    ~SndfileDecoder() override { sf_close(m_file); }
    void seek(int64_t frame) override
    {
        frame = std::clamp<int64_t>(frame, 0, frames());
        if (!m_primed) {
            sf_seek(m_file, frame, SEEK_SET);
            m_at = frame;
            return;
        }
        // After a jump libsndfile's Vorbis decoder gets the first few hundred samples wrong (the
        // block before, which they overlap, was never decoded): land early and decode up to
        // the frame asked for.
        constexpr int64_t Lead = 8192; // the longest Vorbis block
        const int64_t from = std::max<int64_t>(0, frame - Lead);
        sf_seek(m_file, from, SEEK_SET);
        m_at = from;
        std::vector<float> skip(size_t(Lead) * size_t(channels()));
        while (m_at < frame) {
            const int64_t n = read(skip.data(), std::min(Lead, frame - m_at));
            if (n <= 0)
                break;
        }
    }

protected:
    int64_t read(float *out, int64_t count) override
    {
        // No further than the length: the padding after it is not part of the sound.
        count = std::min(count, frames() - m_at);
        const int64_t n = count > 0 ? std::max<int64_t>(0, sf_readf_float(m_file, out, count)) : 0;
        m_at += n;
        return n;
    }

private:
    SNDFILE *m_file;
    const bool m_primed;
    int64_t m_at = 0;
};

// What walking an MPEG audio file's frame headers tells: how many samples its frames hold, and
// whether its first frame is a Xing, Info or VBRI header (which gives the length itself, and the
// encoder's delay and padding with it).
struct MpegWalk {
    bool ok = false;
    bool tagged = false;
    int64_t samples = 0;
};

struct MpegFrame {
    int length = 0; // bytes, header included
    int samples = 0;
    uint32_t kind = 0; // version, layer and sample rate: frames of one stream share them
};

std::optional<MpegFrame> mpegFrame(const uchar *h)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = 4 - ((h[1] >> 1) & 3);
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt; // reserved, or free format (which only a decoder can measure)
    static constexpr int Kbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // 2, II and III
    };
    static constexpr int Rates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int rate = Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int bitrate = 1000 * Kbps[mpeg1 ? layer - 1 : layer == 1 ? 3 : 4][bitrateIndex];
    const int padding = (h[2] >> 1) & 1;
    MpegFrame frame;
    if (layer == 1) {
        frame.length = (12 * bitrate / rate + padding) * 4;
        frame.samples = 384;
    } else {
        const int perFrame = layer == 3 && !mpeg1 ? 576 : 1152;
        frame.length = perFrame / 8 * bitrate / rate + padding;
        frame.samples = perFrame;
    }
    frame.kind = uint32_t(h[1] & 0x1E) << 8 | uint32_t(h[2] & 0x0C);
    return frame;
}

constexpr qint64 MaxMpegGap = 65536;

MpegWalk walkMpegFrames(const QString &path)
{
    MpegWalk walk;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return walk;
    const qint64 size = file.size();
    const uchar *data = file.map(0, size);
    if (!data)
        return walk;
    qint64 at = 0;
    if (std::memcmp(data, "ID3", 3) == 0 && size >= 10) {
        const qint64 tag = (qint64(data[6] & 0x7F) << 21) | (qint64(data[7] & 0x7F) << 14) |
                           (qint64(data[8] & 0x7F) << 7) | qint64(data[9] & 0x7F);
        at = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    }
    // The first frame: a header followed by another of the same kind.
    std::optional<MpegFrame> first;
    for (const qint64 limit = std::min(size - 4, at + 65536); at < limit; ++at) {
        first = mpegFrame(data + at);
        if (first && at + first->length + 4 <= size) {
            const auto next = mpegFrame(data + at + first->length);
            if (next && next->kind == first->kind)
                break;
        }
        first.reset();
    }
    if (!first)
        return walk;
    const QByteArray head(reinterpret_cast<const char *>(data + at),
                          int(std::min<qint64>(first->length, size - at)));
    walk.tagged = head.contains("Xing") || head.contains("Info") || head.contains("VBRI");
    // Every frame of that kind to the end; anything else (a tag, damage) is stepped over. A long
    // stretch without a frame is where the sound ended: what follows (a tag with a picture, or
    // gigabytes that are no sound at all) is not walked byte by byte.
    qint64 lastFrameEnd = at;
    while (at + 4 <= size && at - lastFrameEnd <= MaxMpegGap) {
        const auto frame = mpegFrame(data + at);
        if (frame && frame->kind == first->kind && at + frame->length <= size) {
            walk.samples += frame->samples;
            at += frame->length;
            lastFrameEnd = at;
        } else {
            ++at;
        }
    }
    walk.ok = true;
    return walk;
}

class MpegDecoder final : public SoundDecoder
{
public:
    // A Xing or Info header gives the exact length. Without one, libmpg123 can only guess it
    // from the first frame; the frames are counted instead (a walk over their headers, a tenth
    // of the time libmpg123's own scan takes). Seeks are exact either way: libmpg123 finds a
    // sample by reading the frame headers up to it.
    static std::unique_ptr<SoundDecoder> open(const QString &path)
    {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        mpg123_handle *mh = mpg123_new(nullptr, nullptr);
        if (!mh)
            return nullptr;
        mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT, 0.0);
        // One output format: the file's own rate and channels, as 32-bit floats.
        mpg123_format_none(mh);
        const long *rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_open(mh, QFile::encodeName(path).constData()) != MPG123_OK ||
            mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
            channels < 1) {
            mpg123_delete(mh);
            return nullptr;
        }
        const MpegWalk walk = walkMpegFrames(path);
        if (!walk.ok && mpg123_scan(mh) != MPG123_OK) {
            mpg123_delete(mh);
            return nullptr;
        }
        const off_t frames = walk.ok && !walk.tagged ? off_t(walk.samples) : mpg123_length(mh);
        if (frames <= 0) {
            mpg123_delete(mh);
            return nullptr;
        }
        return std::unique_ptr<SoundDecoder>(new MpegDecoder(mh, channels, int(rate), frames));
    }
    ~MpegDecoder() override { mpg123_delete(m_handle); }
    void seek(int64_t frame) override { mpg123_seek(m_handle, off_t(frame), SEEK_SET); }

protected:
    int64_t read(float *out, int64_t count) override
    {
        const size_t bytes = size_t(count) * size_t(channels()) * sizeof(float);
        size_t done = 0;
        auto *to = reinterpret_cast<unsigned char *>(out);
        while (done < bytes) {
            size_t got = 0;
            const int result = mpg123_read(m_handle, to + done, bytes - done, &got);
            done += got;
            if (result == MPG123_NEW_FORMAT)
                continue; // the same format again after a seek: decoding goes on
            if (result != MPG123_OK || got == 0)
                break; // the end, or a frame that does not decode
        }
        return int64_t(done / (size_t(channels()) * sizeof(float)));
    }

private:
    MpegDecoder(mpg123_handle *mh, int channels, int rate, int64_t frames)
        : SoundDecoder(channels, rate, frames), m_handle(mh)
    {
    }
    mpg123_handle *m_handle;
};

// Whether the file holds MPEG audio: an ID3v2 tag or a frame header at its start, or the name
// says so (files with leading junk).
bool isMpegAudio(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.startsWith("ID3"))
        return true;
    if (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0 &&
        (uchar(head[1]) & 0x06) != 0)
        return true;
    if (head.startsWith("RIFF") || head.startsWith("OggS") || head.startsWith("fLaC") ||
        head.startsWith("FORM"))
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mp3") || suffix == QLatin1String("mp2") ||
           suffix == QLatin1String("mpga");
}

constexpr int64_t RawFrames = 1024;

} // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::open(const QString &path, Error *error)
{
    *error = Error::None;
    if (!QFileInfo(path).isFile()) {
        *error = Error::NotFound;
        return nullptr;
    }
    if (isMpegAudio(path)) {
        if (auto decoder = MpegDecoder::open(path))
            return decoder;
        *error = Error::NotDecodable;
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file || info.channels < 1 || info.samplerate < 1 || info.frames <= 0) {
        if (file)
            sf_close(file);
        *error = Error::NotDecodable;
        return nullptr;
    }
    int64_t frames = info.frames;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool compressed = subtype != SF_FORMAT_PCM_S8 && subtype != SF_FORMAT_PCM_U8 &&
                            subtype != SF_FORMAT_PCM_16 && subtype != SF_FORMAT_PCM_24 &&
                            subtype != SF_FORMAT_PCM_32 && subtype != SF_FORMAT_FLOAT &&
                            subtype != SF_FORMAT_DOUBLE;
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && compressed) {
        if (const auto fact = waveFactLength(path); fact && *fact > 0 && *fact < frames)
            frames = *fact;
    }
    return std::make_unique<SndfileDecoder>(file, info, frames);
}

int64_t SoundDecoder::readStereo(float *out, int64_t count)
{
    if (m_channels == 2)
        return read(out, count);
    if (!m_raw) {
        m_raw.reset(new float[size_t(RawFrames * m_channels)]);
        m_gains = stereoGains(m_channels);
    }
    int64_t done = 0;
    while (done < count) {
        const int64_t n = read(m_raw.get(), std::min(RawFrames, count - done));
        if (n <= 0)
            break;
        mixToStereo(m_raw.get(), m_channels, m_gains.data(), out + 2 * done, n);
        done += n;
    }
    return done;
}

std::vector<float> stereoGains(int channels)
{
    if (channels == 1)
        return {1, 1};
    // How much of each channel goes left and right.
    constexpr float Side = 0.7071f, Both = 0.5f;
    struct Gain {
        float left, right;
    };
    constexpr Gain FL{1, 0}, FR{0, 1}, FC{Side, Side}, LFE{Both, Both}, BL{Side, 0}, BR{0, Side},
        BC{Both, Both};
    static const std::array<std::vector<Gain>, 9> layouts = {{
        {},
        {},
        {FL, FR},
        {FL, FR, FC},
        {FL, FR, BL, BR},
        {FL, FR, FC, BL, BR},
        {FL, FR, FC, LFE, BL, BR},
        {FL, FR, FC, LFE, BC, BL, BR},
        {FL, FR, FC, LFE, BL, BR, BL, BR},
    }};
    std::vector<Gain> gains;
    if (size_t(channels) < layouts.size()) {
        gains = layouts[size_t(channels)];
    } else {
        // No layout known: alternate sides, an odd last channel to both.
        for (int c = 0; c < channels; ++c)
            gains.push_back(c + 1 == channels && c % 2 == 0 ? FC : c % 2 == 0 ? FL : FR);
    }
    float sumLeft = 0, sumRight = 0;
    for (const Gain &g : gains) {
        sumLeft += g.left;
        sumRight += g.right;
    }
    std::vector<float> out;
    for (const Gain &g : gains) {
        out.push_back(g.left / sumLeft);
        out.push_back(g.right / sumRight);
    }
    return out;
}

void mixToStereo(const float *in, int channels, const float *gains, float *out, int64_t count)
{
    for (int64_t i = 0; i < count; ++i) {
        const float *frame = in + i * channels;
        const float *gain = gains;
        float left = 0, right = 0;
        for (int c = 0; c < channels; ++c, gain += 2) {
            left += frame[c] * gain[0];
            right += frame[c] * gain[1];
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

} // namespace sound
