#include "cash/preview.h"

#include "cash/cash_texts.h"
#include "core/run_context.h"

#include <QHBoxLayout>
#include <QPushButton>

Preview::Preview(RunContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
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
        russianPreview(*this);
    else
        englishPreview(*this);
}

void Preview::cmdClose_Click() {
    close();
}
