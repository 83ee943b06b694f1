#pragma once
// A fresh per-test world: XDG config/data/cache/runtime folders and a program folder,
// all inside one temporary directory that disappears with the object.
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TestEnv {
  public:
    TestEnv();
    bool isValid() const { return dir_.isValid(); }
    QString root() const { return dir_.path(); }
    QString configHome() const { return root() + QStringLiteral("/config"); }
    QString dataHome() const { return root() + QStringLiteral("/data"); }
    QString programDir() const { return root() + QStringLiteral("/program"); }
    // Writes a file below root (folders created); returns its path.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    static QByteArray readFile(const QString& path);

  private:
    QTemporaryDir dir_;
};

} // namespace testing_support
