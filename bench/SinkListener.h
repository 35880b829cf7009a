// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

// Listens to the sink's monitor and notes when sound first arrives after arm().
class SinkListener
{
public:
    explicit SinkListener(const char *monitor)
    {
        pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 44100, 1};
        pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                            uint32_t(44100 / 1000 * 5 * sizeof(float))}; // 5 ms fragments
        int error = 0;
        m_stream = pa_simple_new(nullptr, "rousewick-bench", PA_STREAM_RECORD, monitor, "listen",
                                 &spec, nullptr, &attr, &error);
        if (m_stream)
            m_thread = std::thread([this] { run(); });
    }
    ~SinkListener()
    {
        m_quit = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
    }
    bool ok() const { return m_stream != nullptr; }
    void arm()
    {
        m_heard = Clock::time_point();
        m_armed = true;
    }
    // The time the first loud sample was played, or nothing yet.
    Clock::time_point heard() const { return m_heard.load(); }
    // The time the latest loud sample was played.
    Clock::time_point lastLoud() const { return m_lastLoud.load(); }

    // Counts, from now until stopGaps(), the quiet stretches of at least `samples` samples
    // between two loud ones: the breaks in a steady tone. Counted in samples, not by the clock,
    // so a listener that is itself held up by a busy machine does not see breaks that were not
    // there.
    void startGaps(int samples)
    {
        m_gapMin = samples;
        m_gaps = 0;
        m_longestGap = 0;
        m_quietRun = 0;
        m_seenLoud = false;
        m_counting = true;
    }
    void stopGaps() { m_counting = false; }
    int gaps() const { return m_gaps.load(); }
    double longestGapMs() const { return m_longestGap.load() * 1000.0 / 44100; }

private:
    void run()
    {
        std::vector<float> block(220); // 5 ms
        while (!m_quit) {
            int error = 0;
            if (pa_simple_read(m_stream, block.data(), block.size() * sizeof(float), &error) < 0)
                return;
            const auto now = Clock::now();
            for (size_t i = 0; i < block.size(); ++i) {
                countGaps(std::fabs(block[i]) > 0.01f);
                if (std::fabs(block[i]) > 0.01f) {
                    // The sample was played (block.size() - i) samples before this read ended.
                    const auto at =
                        now - std::chrono::microseconds((block.size() - i) * 1000000 / 44100);
                    m_lastLoud = at;
                    if (m_armed) {
                        m_heard = at;
                        m_armed = false;
                    }
                }
            }
        }
    }
    void countGaps(bool loud)
    {
        if (!m_counting)
            return;
        if (!loud) {
            ++m_quietRun;
            return;
        }
        if (m_seenLoud && m_quietRun >= m_gapMin) {
            ++m_gaps;
            m_longestGap = std::max(m_longestGap.load(), m_quietRun);
        }
        m_quietRun = 0;
        m_seenLoud = true;
    }

    pa_simple *m_stream = nullptr;
    // Touched by the listening thread only, but for the counts read after stopGaps().
    int m_gapMin = 441, m_quietRun = 0;
    bool m_seenLoud = false;
    std::atomic<bool> m_counting{false};
    std::atomic<int> m_gaps{0}, m_longestGap{0};
    std::thread m_thread;
    std::atomic<bool> m_quit{false}, m_armed{false};
    std::atomic<Clock::time_point> m_heard{}, m_lastLoud{};
};
