#include "app/display_guard.h"

#include <QByteArray>
#include <QMessageLogger>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace capillary {

std::vector<DisplayGuard::Note> DisplayGuard::held_;

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(&DisplayGuard::handle)) {}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    for (const Note& note : held_) {
        QMessageLogger logger(nullptr, 0, nullptr, note.category.c_str());
        if (note.type == QtWarningMsg || note.type == QtCriticalMsg) {
            logger.warning("%s", note.text.toLocal8Bit().constData());
        } else {
            logger.debug("%s", note.text.toLocal8Bit().constData());
        }
    }
    held_.clear();
}

void DisplayGuard::handle(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const std::string where = display.isEmpty()
                                      ? std::string("DISPLAY is not set")
                                      : "DISPLAY=" + display.toStdString() + " cannot be reached";
        std::fprintf(stderr,
                     "capillary-design: needs a graphical display, and none could be opened "
                     "(%s); run it under one, or headless as xvfb-run capillary-design, or use "
                     "capillary-size on the command line\n",
                     where.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    held_.push_back({type, context.category ? context.category : "default", message});
}

}  // namespace capillary
