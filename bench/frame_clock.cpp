// SPDX-License-Identifier: GPL-3.0-or-later
// A library the start-up benchmark preloads into a Qt program to learn,
// from inside, when its first complete frame was drawn: where no X server
// reports the drawing (offscreen, or natively on Wayland). A frame is done
// when the event loop next waits after a widget painted, the buffer handed
// to the window system by then; the first frame group ends once no widget
// has painted for FRAME_CLOCK_QUIET_MS (200 unless set). It then writes
// "FIRST LAST CPU" to the file descriptor FRAME_CLOCK_FD: the monotonic
// time in nanoseconds at the end of the first frame and of the last frame
// of the group, and the process's processor time in nanoseconds at the
// last. With FRAME_CLOCK_EXIT set the program then ends at once. Under
// callgrind each frame ends a dump of the counts ("frame"): the
// instructions up to the complete frame are those of every dump but the
// last, which holds the quiet time after it.

#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

long long nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

int environmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

class FrameClock : public QObject {
  public:
    explicit FrameClock(QObject* parent) : QObject(parent) {
        quiet_.setSingleShot(true);
        quiet_.setInterval(environmentNumber("FRAME_CLOCK_QUIET_MS", 200));
        connect(&quiet_, &QTimer::timeout, this, &FrameClock::report);
        qApp->installEventFilter(this);
        // The GUI event dispatcher may be made after the start-up functions
        // run: watched from the first turn of the loop, before any frame.
        if (!watchDispatcher()) {
            QTimer::singleShot(0, this, [this] { watchDispatcher(); });
        }
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            painted_ = true;
        }
        return false;
    }

  private:
    bool watchDispatcher() {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher == nullptr) {
            return false;
        }
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FrameClock::waiting,
                Qt::UniqueConnection);
        return true;
    }

    void waiting() {
        if (!painted_ || reported_) {
            return;
        }
        painted_ = false;
        CALLGRIND_DUMP_STATS_AT("frame");
        last_ = nanoseconds(CLOCK_MONOTONIC);
        cpu_ = nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        if (first_ == 0) {
            first_ = last_;
        }
        quiet_.start();
    }

    void report() {
        reported_ = true;
        const std::string line = std::to_string(first_) + ' ' + std::to_string(last_) + ' ' +
                                 std::to_string(cpu_) + '\n';
        const int fd = environmentNumber("FRAME_CLOCK_FD", -1);
        if (fd >= 0 && write(fd, line.data(), line.size()) < 0) {
            std::perror("frame_clock");
        }
        if (std::getenv("FRAME_CLOCK_EXIT") != nullptr) {
            _exit(0);
        }
    }

    QTimer quiet_;
    bool painted_ = false;
    bool reported_ = false;
    long long first_ = 0;
    long long last_ = 0;
    long long cpu_ = 0;
};

void startFrameClock() {
    new FrameClock(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startFrameClock)
