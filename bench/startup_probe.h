// What the start-up benchmark reads from the programs it spawns: the
// monotonic time of each phase on stdout, one "phase nanoseconds" line each,
// ending with "idle" once the window has been painted and the event loop
// is about to wait for new events.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace startup_probe {

inline long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline void mark(const char* phase) {
    std::printf("%s %lld\n", phase, nowNs());
    std::fflush(stdout);
}

// Marks "painted" at the first paint event of any widget of the window, then
// "idle" the first time the event loop is about to block after it, and ends
// the loop there. Nothing in the window is changed.
class IdleProbe final : public QObject {
public:
    explicit IdleProbe(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!painted_ || done_) return;
            done_ = true;
            mark("idle");
            QCoreApplication::quit();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            mark("painted");
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
    bool done_ = false;
};

}  // namespace startup_probe
