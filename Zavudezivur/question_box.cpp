/*
 * Builds the question box separately from running it; each question gets a new box, destroyed once
 * answered.
 */
#include "Zavudezivur/question_box.h"

#include <QMessageBox>

namespace zavudezivur {

std::unique_ptr<QMessageBox> makeQuestionBox(const QString& text, const QString& title) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, title, text,
                                             QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

bool QuestionBox::confirmed(const QString& text, const QString& title) {
    // Blocks until answered; Escape or closing the box returns No, hence false.
    return makeQuestionBox(text, title)->exec() == QMessageBox::Yes;
}

} // namespace zavudezivur
