#include "WindowEffect.h"

#include <QEventLoop>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>

namespace WindowEffect
{

void PlayEffect(QWidget *window, int effect, std::optional<bool>)
{
    if (!window || !window->isVisible())
        return;
    // Without a compositor the opacity is kept but not drawn; the effect takes its time anyway.
    QPointer<QWidget> target(window);
    const qreal original = window->windowOpacity();
    const int dips = effect == 3 ? 2 : 1;

    QVariantAnimation animation;
    animation.setDuration(DurationMs);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    QObject::connect(&animation, &QVariantAnimation::valueChanged, [&](const QVariant &v) {
        if (!target)
            return;
        // Each dip goes down to a quarter of the opacity and back up.
        const double phase = v.toDouble() * dips;
        const double depth = std::sin((phase - std::floor(phase)) * M_PI);
        target->setWindowOpacity(original * (1.0 - 0.75 * depth));
    });
    QEventLoop loop;
    QObject::connect(&animation, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
    animation.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (target)
        target->setWindowOpacity(original);
}

} // namespace WindowEffect
