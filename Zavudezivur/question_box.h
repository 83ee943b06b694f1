#pragma once
// The real question: a modal box with the information icon, Yes and No, Yes the default.
#include "Zavudezivur/reset.h"

#include <memory>

class QMessageBox;

namespace zavudezivur {

// The box as it is shown, so that its looks can be checked without showing it.
std::unique_ptr<QMessageBox> makeQuestionBox(const QString& text, const QString& title);

class QuestionBox final : public ResetQuestion {
  public:
    bool confirmed(const QString& text, const QString& title) override;
};

} // namespace zavudezivur
