/*
 * Runs the poppler tools on a PDF and parses their output, and finds a print job's file by polling
 * the queue's folder. The wait reuses the text reader: a file is taken once it is new enough and
 * has the expected number of lines.
 */
#include "support/pdf_text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace testing_support {

QStringList pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A failure gives a marker line, so that it differs from a PDF without text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {QStringLiteral("<pdftotext failed>")};
    QStringList lines;
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        line = line.remove(QLatin1Char('\f')).simplified();
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000)) return -1;
    // A line "Pages: 3" gives 3; output without such a line ends in -1.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

QString testPrinter() {
    return qEnvironmentVariable("TALLIMO_TEST_PRINTER");
}

QString queuedPdfFolder() {
    const QString folder = qEnvironmentVariable("TALLIMO_TEST_PRINTED");
    if (!folder.isEmpty()) return folder;
    // The home folder comes from the user database, so a changed HOME does not move it.
    const passwd* pw = getpwuid(getuid());
    return pw ? QString::fromLocal8Bit(pw->pw_dir) + QStringLiteral("/PDF") : QString();
}

QString waitForQueuedPdf(const QDateTime& since, qsizetype lineCount, QStringList* text) {
    const QDir out(queuedPdfFolder());
    QElapsedTimer wait;
    wait.start();
    // A file still being written reads short; it is read again at the next round.
    while (wait.elapsed() < 40000) {
        QThread::msleep(200);
        // The date is tested first, which spares older files a pdftotext run.
        for (const QFileInfo& file : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
            if (file.lastModified() >= since && (*text = pdfText(file.filePath())).size() == lineCount)
                return file.filePath();
    }
    // Rejected candidates have left their lines here.
    text->clear();
    return {};
}

} // namespace testing_support
