#include "calculator/calc.h"

#include "core/app_context.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

Calc::Calc(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Calculator"));
    panel = new QLabel(this);
    panelMemo = new QLabel(this);
    ListBox = new QListWidget(this);
    text_vemt = new QLabel(this);
    tmrKeySleep = new QTimer(this);
    tmrAnim = new QTimer(this);
    tmrOffAllEffect = new QTimer(this);
    tmrHotKey = new QTimer(this);

    setupDisplay();
    setupMenus();
    setupKeys();
    setupWindow();
    setupLoad();
}

Calc::~Calc() = default;
