// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window takes to be created, FormCreate's eight steps
// included, on scripted services and on the services of this system.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "FakeServices.h"
#include "UnidadTabla.h"
#include "platform/PlatformServices.h"
#include "widgets/TStringGrid.h"

namespace {

QMessageBox::StandardButton noBox(QWidget*, const garbolin::ui::MessageBoxRequest& request) {
    return request.defaultButton;
}

void createMainWindow(benchmark::State& state, garbolin::SystemServices& services) {
    for (auto _ : state) {
        garbolin::ui::TASCII window(services, noBox);
        benchmark::DoNotOptimize(window.StringGrid1);
    }
}

void BM_MainWindowOnScriptedServices(benchmark::State& state) {
    garbolin::testing::FakeServices fake = garbolin::testing::spanishFake();
    createMainWindow(state, fake);
}
BENCHMARK(BM_MainWindowOnScriptedServices)->Unit(benchmark::kMillisecond);

void BM_MainWindowShownOnScriptedServices(benchmark::State& state) {
    garbolin::testing::FakeServices fake = garbolin::testing::spanishFake();
    for (auto _ : state) {
        garbolin::ui::TASCII window(fake, noBox);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.StringGrid1);
    }
}
BENCHMARK(BM_MainWindowShownOnScriptedServices)->Unit(benchmark::kMillisecond);

// The yardstick: an empty Qt window of the same size, shown.
void BM_BareWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(649, 431);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

// One key press as the window receives it: the key-down, the character,
// the change of the current cell and the preview. Alternates two letters so
// that every press moves the current cell.
void BM_KeyPress(benchmark::State& state) {
    garbolin::testing::FakeServices fake = garbolin::testing::spanishFake();
    garbolin::ui::TASCII window(fake, noBox);
    window.show();
    QApplication::processEvents();
    bool second = false;
    for (auto _ : state) {
        const int key = second ? Qt::Key_B : Qt::Key_A;
        const QString text = second ? QStringLiteral("b") : QStringLiteral("a");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, 0, second ? 'B' : 'A', 0, text);
        QApplication::sendEvent(window.StringGrid1, &press);
        QApplication::processEvents();
        second = !second;
    }
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond);

void BM_MainWindowOnSystemServices(benchmark::State& state) {
    const auto services = garbolin::createPlatformServices();
    createMainWindow(state, *services);
}
BENCHMARK(BM_MainWindowOnSystemServices)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
