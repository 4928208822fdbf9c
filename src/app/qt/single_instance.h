// One running copy per user and display: a second start asks the first to come to the
// front and then ends, without touching the settings file.
//
// The running copy listens on a Unix-domain socket named by the key in the temporary
// folder; a start that can connect to it has found a running copy, and its connection is
// the request to raise the window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace tarnwick {

class SingleInstance : public QObject {
 public:
  explicit SingleInstance(QString key);
  ~SingleInstance() override;

  // Becomes the running copy and returns true, or, when another copy answers under the
  // same key, asks it to raise its window and returns false.
  bool Claim();
  // The window a later start brings to the front.
  void SetWindow(QWidget* window) { window_ = window; }

  // The key for the current user on the current display.
  static QString UserKey();

 private:
  void AcceptRequests();
  void RaiseWindow();

  QString key_;
  QByteArray socketPath_;
  int listener_ = -1;
  QSocketNotifier* requests_ = nullptr;
  QPointer<QWidget> window_;
};

}  // namespace tarnwick
