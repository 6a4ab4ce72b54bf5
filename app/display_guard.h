#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace capillary {

// Held while the window system starts. When it cannot (no display to be reached, so Qt's
// platform plugin fails to load), the program says so in one line on standard error, with how to
// run it anyway, and exits with 1, instead of Qt's lines about plugins and an abort. The
// platform's own notes are held meanwhile and passed on once the start has succeeded.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Note {
        QtMsgType type;
        std::string category;
        QString text;
    };
    static std::vector<Note> held_;
    QtMessageHandler previous_;
};

}  // namespace capillary
