#include "app/qt/single_instance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <cstring>

namespace tarnwick {
namespace {

constexpr int kBacklog = 4;

// The socket address of path; false when the path is too long for one.
bool SocketAddress(const QByteArray& path, sockaddr_un* address) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address->sun_path)) return false;
  std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QString key)
    : key_(std::move(key)), socketPath_(QFile::encodeName(QDir::temp().filePath(key_))) {}

SingleInstance::~SingleInstance() {
  if (listener_ < 0) return;
  ::close(listener_);
  ::unlink(socketPath_.constData());
}

// Per user and per X display: a copy on another display is another session, whose
// window could not be raised from here anyway.
QString SingleInstance::UserKey() {
  QString key = QStringLiteral("TARNWICK-%1").arg(getuid());
  const QString display = qEnvironmentVariable("DISPLAY");
  if (!display.isEmpty()) {
    key += QLatin1Char('-');
    for (QChar c : display) key += c.isLetterOrNumber() ? c : QLatin1Char('_');
  }
  return key;
}

bool SingleInstance::Claim() {
  sockaddr_un address;
  // A key too long for a socket cannot be shared: this copy runs on its own.
  if (!SocketAddress(socketPath_, &address)) return true;
  const auto* named = reinterpret_cast<const sockaddr*>(&address);
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe >= 0 && ::connect(probe, named, sizeof address) == 0) {
    ::close(probe);  // the connection is the request
    return false;
  }
  if (probe >= 0) ::close(probe);
  // Nobody answered: a socket left behind by a copy that crashed is stale.
  ::unlink(socketPath_.constData());
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listener_ < 0) return true;
  const mode_t before = ::umask(S_IRWXG | S_IRWXO);  // only this user may ask
  const bool listening =
      ::bind(listener_, named, sizeof address) == 0 && ::listen(listener_, kBacklog) == 0;
  ::umask(before);
  if (!listening) {
    ::close(listener_);
    listener_ = -1;
    return true;
  }
  requests_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(requests_, &QSocketNotifier::activated, this, [this] { AcceptRequests(); });
  return true;
}

void SingleInstance::AcceptRequests() {
  bool asked = false;
  for (int peer; (peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    ::close(peer);
    asked = true;
  }
  if (asked) RaiseWindow();
}

void SingleInstance::RaiseWindow() {
  if (window_ == nullptr) return;
  // Restoring brings back the state from before minimising, maximised included.
  if (window_->isMinimized())
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->raise();
  window_->activateWindow();
}

}  // namespace tarnwick
