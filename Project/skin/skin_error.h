#pragma once
// skinError: the message shown when a look cannot be applied (English only). The skin
// loader passes the error it caught; the start-up, which has none pending, passes nothing.
#include <QString>

struct RunContext;

// "Skin cannot be loaded", a carriage return, "Error: ", the number, three blanks, the description.
QString skinErrorText(int number, const QString& description);

// Restores the default pointer, then shows the critical box "Tallimo - Skin Error".
void skinError(RunContext& ctx, int number = 0, const QString& description = {});
