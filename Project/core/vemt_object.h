#pragma once
// VemtObject: the one number-to-words object of the run, created by its ProgID
// "Numvox.vemt" at start-up and called late-bound by the member name "Vemt".
#include <QString>
#include <memory>

struct AppSettings;

class VemtObject {
  public:
    VemtObject();
    ~VemtObject();
    VemtObject(const VemtObject&) = delete;
    VemtObject& operator=(const VemtObject&) = delete;

    // False when the class is not registered or its library cannot be loaded.
    bool create(const QString& progId = QStringLiteral("Numvox.vemt"));
    bool isCreated() const;
    // Harmless when already released or never created.
    void release();

    // The amount is passed as the caller's copy; the eight words settings by reference.
    // Returns "" when no object exists.
    QString Vemt(double itog, int registr, int lng, const QString& Bancnots, const QString& Bancnot,
                 const QString& Melochs, const QString& Meloch, const QString& decimalPoint,
                 bool allText) const;
    // The same with the eight values taken from the settings record.
    QString Vemt(double itog, const AppSettings& s) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
