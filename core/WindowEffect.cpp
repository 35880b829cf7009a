// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEffect.h"

#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace WindowEffect
{

namespace
{

const char kRunning[] = "rousewickWindowEffect";

// One effect at a time on a window: its own opacity is the one it had before the first.
class Effect : public QVariantAnimation
{
public:
    Effect(QWidget *window, int dips, std::function<void()> then)
        : QVariantAnimation(window), m_window(window), m_original(window->windowOpacity()),
          m_then(std::move(then))
    {
        setObjectName(QLatin1String(kRunning));
        setDuration(DurationMs);
        setStartValue(0.0);
        setEndValue(1.0);
        connect(this, &QVariantAnimation::valueChanged, this, [this, dips](const QVariant &v) {
            // Each dip goes down to a quarter of the opacity and back up. Without a compositor
            // the opacity is kept but not drawn; the effect takes its time all the same.
            const double phase = v.toDouble() * dips;
            const double depth = std::sin((phase - std::floor(phase)) * M_PI);
            m_window->setWindowOpacity(m_original * (1.0 - 0.75 * depth));
        });
        connect(this, &QVariantAnimation::finished, this, &Effect::finish);
    }
    // Ends at once, as if the time were up.
    void finish()
    {
        setObjectName(QString());
        disconnect(this, nullptr, this, nullptr);
        stop();
        m_window->setWindowOpacity(m_original);
        const auto then = std::move(m_then);
        deleteLater();
        if (then)
            then();
    }

private:
    QWidget *m_window;
    qreal m_original;
    std::function<void()> m_then;
};

} // namespace

void PlayEffect(QWidget *window, int effect, std::optional<bool>, std::function<void()> then)
{
    if (window) {
        // A new effect first completes the one still running, so its opacity is the window's own.
        if (auto *running =
                window->findChild<Effect *>(QLatin1String(kRunning), Qt::FindDirectChildrenOnly))
            running->finish();
    }
    if (!window || !window->isVisible()) {
        if (then)
            then();
        return;
    }
    auto *animation = new Effect(window, effect == 3 ? 2 : 1, std::move(then));
    animation->start();
}

} // namespace WindowEffect
