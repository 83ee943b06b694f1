// The calculator's hot paths through the real window (offscreen), each painted by the event
// loop as a user would see it:
//   BM_KeyPress          one keyboard key (press and release) on the window with the built-in
//                        look in the big view, the words line from the real Numvox
//   BM_TapeAppend/N      one number line appended to a tape of N lines (cut back to N, untimed)
//   BM_TapeUndo/N        one undo or redo step on a tape of N lines
//   BM_AlignList/N       alignList of N lines to the other width
//   BM_AlignTapeModel/N  the tape's own align, without the window
//   BM_TapeMemory/N      the memory a tape line costs: N lines typed into the window (a number's
//                        digits, then the keypad's "+"), each key handled and painted as it
//                        comes; every byte allocated, the heap's chunks and the blocks mapped on
//                        their own (mallinfo2 uordblks + hblkhd), and, as a cross-check, the
//                        growth of the anonymous resident memory (RssAnon) in its first run
// Each goal line reads the median over --benchmark_repetitions and says met or NOT MET.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/command.h"
#include "calculator/engine.h"
#include "calculator/tape.h"
#include "platform/automation/registrar.h"

#include "bench_figures.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paint events a widget receives, to show that the figures include painting.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

bool gWords = false;

struct World {
    AppContext ctx;
    std::unique_ptr<Calc> calc;
    double counter = 0;

    explicit World(int tapeLines) {
        ctx.programDir = QDir::tempPath();
        ctx.settings.BigView = 1; // the words line shows in the big view
        if (gWords) ctx.vemt.create();
        calc = std::make_unique<Calc>(ctx);
        calc->defaultLoadSkin();
        calc->transpar();
        calc->freshEntry();
        calc->UpdateTextVemt();
        calc->show();
        fill(tapeLines);
        settle();
    }
    ~World() {
        calc.reset();
        ctx.vemt.release();
    }
    // A tape of distinct numbers and operator lines, as a long session leaves it.
    void fill(int lines) {
        while (calc->tape().count() < lines) {
            calc->engine().list_leftWithZnachenie(++counter);
            if (calc->tape().count() < lines) calc->tape().appendOperator(u"+", ctx.skin.TapeWidth);
        }
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

void keyClick(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// The memory of this process: anonymous resident bytes, and the allocator's bytes in use
// (chunks of the heap and blocks mapped on their own).
struct Memory {
    double rssAnon = 0, inUse = 0;
};

Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            double kib = 0;
            status >> kib;
            m.rssAnon = kib * 1024;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    const struct mallinfo2 mi = mallinfo2();
    m.inUse = double(mi.uordblks + mi.hblkhd);
    return m;
}

// One number typed on the keyboard, then the keypad's "+": as a user adds up a column.
void typeNumber(Calc* calc, long number) {
    for (const QChar digit : QString::number(number)) {
        keyClick(calc, Qt::Key_0 + digit.digitValue(), QString(digit));
        QCoreApplication::processEvents();
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(calc, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QCoreApplication::sendEvent(calc, &release);
    QCoreApplication::processEvents();
}

// Registered first, so that its first run finds a fresh process: the resident memory grows
// with the tape only where no earlier benchmark left freed memory to reuse.
double gFirstRss = -1;

void BM_TapeMemory(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World w(10);
        long number = 0;
        // A first stretch, so that what the first lines fill once (caches, the view's
        // first pages) is not counted.
        while (w.calc->tape().count() < 200)
            typeNumber(w.calc.get(), ++number);
        const int first = w.calc->tape().count();
        const Memory before = memoryNow();
        while (w.calc->tape().count() < first + lines)
            typeNumber(w.calc.get(), ++number);
        World::settle();
        const Memory after = memoryNow();
        const double added = w.calc->tape().count() - first;
        state.counters["bytes_a_line"] = (after.inUse - before.inUse) / added;
        state.counters["lines_a_number"] = added / double(number);
        if (gFirstRss < 0) gFirstRss = (after.rssAnon - before.rssAnon) / added;
    }
}
BENCHMARK(BM_TapeMemory)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A digit, then a backspace: each changes the display and the words line.
[[gnu::noinline]] void typeKey(Calc* calc, bool digit) {
    if (digit)
        keyClick(calc, Qt::Key_7, QStringLiteral("7"));
    else
        keyClick(calc, Qt::Key_Backspace, {});
    QCoreApplication::processEvents();
}

void BM_KeyPress(benchmark::State& state) {
    World w(10);
    auto* painted = new PaintCounter(w.calc->panel());
    bool digit = true;
    for (auto _ : state) {
        typeKey(w.calc.get(), digit);
        digit = !digit;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel((gWords ? std::string("words on") : std::string("NO WORDS: Numvox not registered")) +
                   ", display painted " + std::to_string(painted->paints) + "x");
}
BENCHMARK(BM_KeyPress)->Unit(benchmark::kMicrosecond);

void BM_TapeAppend(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    World w(lines);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.calc->engine().list_leftWithZnachenie(++w.counter);
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        w.calc->tape().truncate(lines); // back to its size, untimed
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TapeAppend)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TapeUndo(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    // Undo and redo by turns, so that the selection stays near the end of the tape.
    int code = 37;
    for (auto _ : state) {
        w.calc->runCommand(Command::UndoRedo, code);
        code = code == 37 ? 39 : 37;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TapeUndo)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_AlignList(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    int width = 24;
    for (auto _ : state) {
        w.ctx.skin.TapeWidth = width = (width == 24 ? 10 : 24);
        w.calc->alignList();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AlignList)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_AlignTapeModel(benchmark::State& state) {
    Tape tape;
    tape.appendMarker(TapeMarker::Beginning, 0, false);
    for (int i = 1; tape.count() < state.range(0); ++i) {
        tape.appendNumber(QString::number(i) + QStringLiteral(".00"), 24);
        tape.appendOperator(u"+", 24);
    }
    int width = 24;
    for (auto _ : state)
        tape.align(width = (width == 24 ? 10 : 24));
}
BENCHMARK(BM_AlignTapeModel)->Arg(100000)->Unit(benchmark::kMicrosecond);

void printGoal(const bench::FigureCollector& r, const char* name, const char* what, double goalUs) {
    const auto seconds = r.seconds(name);
    if (!seconds) return;
    const double us = *seconds * 1e6;
    std::printf("%-36s %10.1f us   goal <= %.0f us   %s (median of %zu)\n", what, us, goalUs,
                bench::verdict(us <= goalUs), r.runs(name));
}

QtMessageHandler gQtMessages = nullptr;

// The offscreen platform says on every shaped repaint that it keeps no window mask; the
// table would drown in it.
void quietMasks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support setting window masks"))) return;
    gQtMessages(type, context, text);
}

} // namespace

int main(int argc, char** argv) {
    gQtMessages = qInstallMessageHandler(quietMasks);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home: the component's registration and the caches go there, not to the user's.
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, home.filePath(QString::fromLatin1(var)).toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    gWords = !automation::failed(automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so").result);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::FigureCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    printGoal(reporter, "BM_KeyPress", "key press (painted, words on)", 30);
    printGoal(reporter, "BM_AlignList/100000", "alignList of 100,000 lines", 25000);
    const char* tape = "BM_TapeMemory/20000/iterations:1";
    if (const auto bytes = reporter.counter(tape, "bytes_a_line")) {
        std::printf("%-36s %10.0f B    goal <= 200 B   %s (median of %zu)\n",
                    "tape memory a line (20,000 typed)", *bytes, bench::verdict(*bytes <= 200),
                    reporter.runs(tape));
        std::printf("%-36s %10.0f B    (the growth of resident memory in the first run)\n", "  cross-check",
                    gFirstRss);
    }
    return 0;
}
