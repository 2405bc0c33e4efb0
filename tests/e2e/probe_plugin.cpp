// A Qt plugin that offers the platform theme "quorbleprobe" and does
// nothing but leave a mark, a file named by QUORBLE_TEST_PLUGIN_MARK, as
// soon as it is loaded: planted where Qt must not look, it shows whether any
// code of it ran.
#include <QObject>
#include <QtPlugin>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void MarkLoaded()
{
    if (const char* mark = std::getenv("QUORBLE_TEST_PLUGIN_MARK")) {
        const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace

// Qt finds a plugin by the interface and keys it declares; this one is
// never used as a theme, since loading it is all it is for.
class ProbePlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "probe_plugin.json")
};

#include "probe_plugin.moc"
