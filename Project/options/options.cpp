#include "options/options.h"

#include "core/run_context.h"
#include "core/shell_services.h"

Options::Options(RunContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {}

Options::~Options() = default;

void Options::Form_Load() {
    removeSysMenuItems(this, false, false, false, false, false, true, true);
}
