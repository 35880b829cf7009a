#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

// A repeating timer counted in whole seconds. It ticks every Interval seconds for as long as it
// stays enabled; switching it on while it runs does not restart the count. An Interval below 1
// counts as 1 second.
class STimer : public QObject
{
    Q_OBJECT
public:
    explicit STimer(QObject *parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int16_t Interval() const { return m_interval; }
    void setInterval(int16_t seconds);

signals:
    void Tick();

private:
    void restart();

    QTimer m_timer;
    bool m_enabled = false;
    int16_t m_interval = 2;
};
