#include "core/vemt_object.h"

#include "core/app_settings.h"

// Placeholder until the component layer lands.
struct VemtObject::Impl {};
VemtObject::VemtObject() = default;
VemtObject::~VemtObject() = default;
bool VemtObject::create(const QString&) { return false; }
bool VemtObject::isCreated() const { return false; }
void VemtObject::release() {}
QString VemtObject::Vemt(double, int, int, const QString&, const QString&, const QString&, const QString&,
                         const QString&, bool) const
{
    return {};
}
QString VemtObject::Vemt(double itog, const AppSettings& s) const
{
    return Vemt(itog, s.WordsCase, s.UiLanguage, s.UnitPlural, s.UnitSingular, s.SubunitPlural,
                s.SubunitSingular, s.PointWord, s.FractionInWords);
}
