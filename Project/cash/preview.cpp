#include "cash/preview.h"

#include "core/app_context.h"
#include "core/language.h"

#include <QHBoxLayout>
#include <QPushButton>

Preview::Preview(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    cmdPrint = new QPushButton(this);
    cmdClose = new QPushButton(this);
    layout->addWidget(cmdPrint);
    layout->addWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

Preview::~Preview() = default;

void Preview::Form_Load() {
    if (ctx_.settings.UiLanguage != 0)
        russianPreview(ctx_);
    else
        englishPreview(ctx_);
}

void Preview::cmdClose_Click() {
    close();
}
