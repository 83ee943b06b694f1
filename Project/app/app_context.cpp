/*
 * Asks Qt for the executable's folder, so a QCoreApplication must already exist.
 */
#include "app/app_context.h"

#include <QCoreApplication>

QString AppContext::defaultProgramDir() {
    return QCoreApplication::applicationDirPath();
}
