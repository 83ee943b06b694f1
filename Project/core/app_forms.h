#pragma once
// AppForms: the one instance of each window. Calc lives for the whole run; CCash,
// Options and Preview are created hidden on first use; Scins only while it is open.
#include <QPointer>

class Calc;
class CCash;
class Options;
class Preview;
class Scins;

struct AppForms {
    QPointer<Calc> calc;
    QPointer<CCash> cash;
    QPointer<Options> options;
    QPointer<Preview> preview;
    QPointer<Scins> scins;
};
