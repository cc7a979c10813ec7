// SPDX-License-Identifier: GPL-3.0-or-later
// Garbolin: the table of the 256 codes of the system's 8-bit code page.

#include <QByteArray>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "OneAccessibleApplication.h"
#include "SafeEnvironment.h"
#include "ServerProbes.h"
#include "StandardStreams.h"
#include "ToolkitDisplay.h"
#include "UnidadLetra.h"
#include "UnidadTabla.h"
#include "Utf8Text.h"
#include "base/PrintableText.h"
#include "core/AppTexts.h"
#include "platform/PlatformServices.h"
#include "widgets/FontMatch.h"
#include "widgets/StandInFonts.h"
#include "widgets/TApplication.h"

namespace {

constexpr int kBadUsage = 2;

// What the toolkit said while the application object connected to the
// display.
std::vector<std::string>& toolkitMessages() {
    static std::vector<std::string> messages;
    return messages;
}

// While the application object connects to the display: the toolkit ends
// the process when it cannot reach the display it was given, after a few
// lines about its platform plugins. Say in one line what is missing instead
// and leave with a failure status.
void reportDisplayFailure(QtMsgType type, const QMessageLogContext& /*context*/,
                          const QString& text) {
    toolkitMessages().push_back(text.toStdString());
    if (type == QtFatalMsg) {
        const std::string reason =
            garbolin::app::displayFailureReason(toolkitMessages(), garbolin::processEnvironment());
        std::fprintf(stderr, "garbolin: %s\n", reason.c_str());
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One heap for every thread: the few threads that start with the window
    // (fontconfig's reading, the toolkit's event reader, its bus and its
    // pool) allocate little, and a heap of their own each would keep apart
    // what they free.
    mallopt(M_ARENA_MAX, 1);
#endif
    garbolin::app::openClosedStandardStreams();
    garbolin::app::secureProcessEnvironment();
    // Help and version need no display: answered before the toolkit starts.
    if (const auto early = garbolin::app::parseCommandLine(argc, argv);
        early.help || early.version) {
        const std::string text =
            early.help ? garbolin::app::helpText() : std::string("garbolin " GARBOLIN_VERSION "\n");
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (const auto reason = garbolin::app::missingDisplayReason(garbolin::processEnvironment())) {
        std::fprintf(stderr, "garbolin: %s\n", reason->c_str());
        return EXIT_FAILURE;
    }
    garbolin::app::OneAccessibleApplication oneAccessibleApplication;
    // Fontconfig reads its configuration and font caches, which the first
    // frame waits for, while the servers are probed, the toolkit connects
    // to the display and the services start.
    garbolin::ui::SystemFontsReading fontsReading;
    // The toolkit would wait for ever on a server that does not answer.
    if (const auto reason = garbolin::app::silentDisplayReason(garbolin::processEnvironment())) {
        std::fprintf(stderr, "garbolin: %s\n", reason->c_str());
        return EXIT_FAILURE;
    }
    // Fontconfig reads the environment: it has finished before the bus
    // address changes.
    if (const auto note =
            garbolin::app::leaveSilentSessionBus([&fontsReading] { fontsReading.wait(); })) {
        std::fprintf(stderr, "garbolin: %s\n", note->c_str());
    }
    const QtMessageHandler previous = qInstallMessageHandler(reportDisplayFailure);
    garbolin::ui::TApplication application(argc, argv);
    qInstallMessageHandler(previous);
    oneAccessibleApplication.release();
    toolkitMessages().clear();
    // The toolkit has taken its own options out of the arguments.
    const garbolin::app::CommandLine options = garbolin::app::parseCommandLine(argc, argv);
    if (!options.unknown.empty()) {
        const std::string message = "unknown option '" + garbolin::printableText(options.unknown) +
                                    "' (see garbolin --help)";
        std::fprintf(stderr, "garbolin: %s\n", message.c_str());
#ifdef Q_OS_WIN
        // A Windows program started from a shortcut has no console to read.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Garbolin"),
                        QString::fromLocal8Bit(message.c_str()), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
#endif
        return kBadUsage;
    }

    application.setApplicationName(garbolin::ui::fromUtf8(garbolin::core::kApplicationTitle));
    application.setQuitOnLastWindowClosed(false);
    // The Wayland app_id, by which desktops find the menu entry and its icon
    // (on X11 the entry names the window class, the application's name).
    application.setDesktopFileName(QStringLiteral(GARBOLIN_APP_ID));

    try {
        const std::unique_ptr<garbolin::SystemServices> services =
            garbolin::createPlatformServices(garbolin::ui::toolkitDisplay());
        const auto writeMessages = [&services] {
            for (const std::string& message : services->takeMessages()) {
                std::fprintf(stderr, "garbolin: %s\n", message.c_str());
            }
        };
        writeMessages();
        fontsReading.wait();
        garbolin::ui::useInstalledApplicationFamily();
        garbolin::ui::TASCII mainWindow(*services);
        application.setSpanishUi(mainWindow.SpanishUi);
        if (options.deadKeys) {
            mainWindow.showDeadKeySequences(true);
        }
        ASCII = &mainWindow;
        QObject::connect(&mainWindow, &garbolin::ui::TASCII::Freed, &application,
                         &QCoreApplication::quit);
        garbolin::ui::TFormLetra preview;
        FormLetra = &preview;
        mainWindow.show();
        garbolin::ui::TApplication::exec();
        // What the services found to say while the window ran (a compose
        // table, a keymap the compositor sent later).
        writeMessages();
        FormLetra = nullptr;
        ASCII = nullptr;
    } catch (const std::exception& error) {
        application.showException(QString::fromUtf8(error.what()));
    }
    return 0;
}
