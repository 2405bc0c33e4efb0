#include "platform/qt/system_plugins.h"

#include <QCoreApplication>
#include <QDir>

namespace quorble {

namespace {

constexpr const char* PluginPathVariable = "QT_PLUGIN_PATH";

// Folders as Qt lists them among its plugin folders.
QString AsQtNamesIt(const QString& folder) { return QDir(folder).canonicalPath(); }

// The folders that the player's QT_PLUGIN_PATH names.
QStringList FoldersThePlayerNames()
{
    const QString path = qEnvironmentVariable(PluginPathVariable);
    QStringList named;
    for (const QString& folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        named << AsQtNamesIt(folder);
    return named;
}

} // namespace

void KeepQtPluginsToTheSystem(const std::optional<std::string>& programDir)
{
    // Qt takes the program's folder from /proc/self/exe, and where that
    // cannot be read (it is then unknown to the game as well) it falls back
    // on the working directory.
    const QString programs = AsQtNamesIt(programDir ? QString::fromStdString(*programDir) : QDir::currentPath());
    if (programs.isEmpty() || FoldersThePlayerNames().contains(programs))
        return;

    // Qt adds the program's folder to its plugin folders while the
    // application object is made, before it loads the platform plugin, and
    // keeps a list set before then only as the changes made to the list it
    // had then: a folder taken off that list stays off. QT_PLUGIN_PATH is
    // the one way onto that first list, so the folder goes on it there for
    // a moment, and comes off again in the list that is set.
    const bool playerSetsPath = qEnvironmentVariableIsSet(PluginPathVariable);
    const QByteArray playersPath = qgetenv(PluginPathVariable);
    qputenv(PluginPathVariable, playersPath + QDir::listSeparator().toLatin1() + QFile::encodeName(programs));
    QStringList folders = QCoreApplication::libraryPaths();
    if (playerSetsPath)
        qputenv(PluginPathVariable, playersPath);
    else
        qunsetenv(PluginPathVariable);
    folders.removeAll(programs);
    QCoreApplication::setLibraryPaths(folders);
}

} // namespace quorble
