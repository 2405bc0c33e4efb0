// A Qt plugin that offers the platform theme "quorbleprobe" and does
// nothing but leave a mark, a file named by QUORBLE_TEST_PLUGIN_MARK, as
// soon as it is loaded: planted where Qt must not look, it shows whether any
// code of it ran.
#include "load_mark.h"

#include <QObject>
#include <QtPlugin>

namespace {

__attribute__((constructor)) void MarkLoaded() { quorble::test::LeaveMark("QUORBLE_TEST_PLUGIN_MARK"); }

} // namespace

// Qt finds a plugin by the interface and keys it declares; this one is
// never used as a theme, since loading it is all it is for.
class ProbePlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "probe_plugin.json")
};

#include "probe_plugin.moc"
