// Zavudezivur: asks once, then returns Tallimo to its first start and starts it again.
#include "Zavudezivur/question_box.h"
#include "Zavudezivur/reset.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zavudezivur::kTitle));
    zavudezivur::QuestionBox question;
    zavudezivur::runReset(QCoreApplication::applicationDirPath(), zavudezivur::kVersion, question);
    return 0;
}
