#pragma once

#include "app/ui/App.h"
#include "app/ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <optional>

// Shared by the shell's window tests: the preferences file of this test
// process, and a fresh start of the window.
namespace shell {

inline QString prefsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Zantor_QMX_Configurator/Zantor_QMX_Configurator.pref");
}

inline void writePrefs(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(prefsFilePath()).path());
    QFile file(prefsFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

inline void removePrefs() { QFile::remove(prefsFilePath()); }

inline QJsonObject readPrefs()
{
    QFile file(prefsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Drops the window so that the next MainWindow::instance() opens a new one,
// and puts back the state a run starts with.
inline void freshStart()
{
    delete MainWindow::existing();
    static_cast<ConfigState &>(app()) = ConfigState{};
    MainWindow::setLoadObserver({});
}

// Records the loads the shell starts.
struct LoadSpy {
    struct Call {
        std::optional<QString> file;
        bool dropOpen = false;
        bool windowOpened = false;
        int firstImageByte = -1;
    };
    QList<Call> calls;

    LoadSpy()
    {
        MainWindow::setLoadObserver([this](const std::optional<QString> &file) {
            MainWindow *window = MainWindow::existing();
            calls.append({file, app().gDropOpen, window && window->hasOpened(), app().gRawFileData[0]});
        });
    }
    ~LoadSpy() { MainWindow::setLoadObserver({}); }
};

} // namespace shell
