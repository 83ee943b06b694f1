// The calculator's hot paths through the real window (offscreen), each painted by the event
// loop as a user would see it:
//   BM_KeyPress          one keyboard key (press and release) on the window with the built-in
//                        look in the big view, the words line from the real Numvox
//   BM_TapeAppend/N      one number line appended to a tape of N lines (cut back to N, untimed)
//   BM_TapeUndo/N        one undo or redo step on a tape of N lines
//   BM_AlignList/N       alignList of N lines to the other width
//   BM_AlignTapeModel/N  the tape's own align, without the window
// and the heap a tape line costs in the running window. Each figure is printed beside its goal.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/command.h"
#include "calculator/engine.h"
#include "calculator/tape.h"
#include "platform/automation/registrar.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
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
double gBytesPerLine = -1;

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

// Heap bytes a tape line costs in the running window: its text, its kind and what the view
// keeps of it.
double bytesPerLine(int lines) {
    World w(10);
    const auto before = mallinfo2().uordblks;
    w.fill(lines);
    World::settle();
    w.calc->ListBox()->repaint();
    return double(mallinfo2().uordblks - before) / (w.calc->tape().count() - 10);
}

void BM_TapeMemory(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state)
        bytes = bytesPerLine(static_cast<int>(state.range(0)));
    state.counters["bytes_a_line"] = bytes;
    gBytesPerLine = bytes;
}
BENCHMARK(BM_TapeMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Keeps the time of each run so that the summary can set it beside its goal.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    GoalReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                microseconds[r.benchmark_name()] = r.GetAdjustedRealTime() *
                                                   (r.time_unit == benchmark::kMillisecond ? 1000.0 : 1.0) /
                                                   (r.time_unit == benchmark::kNanosecond ? 1000.0 : 1.0);
    }
};

void printGoal(const GoalReporter& r, const char* name, const char* what, double goalUs) {
    const auto it = r.microseconds.find(name);
    if (it == r.microseconds.end()) return;
    std::printf("%-34s %10.1f us   goal <= %.0f us   %s\n", what, it->second, goalUs,
                it->second <= goalUs ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private home: the component's registration and the caches go there, not to the user's.
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(var, home.filePath(QString::fromLatin1(var)).toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    gWords = !automation::failed(automation::registerLibrary(TALLIMO_BIN_DIR "/Numvox.so").result);

    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    printGoal(reporter, "BM_KeyPress", "key press (painted, words on)", 30);
    printGoal(reporter, "BM_AlignList/100000", "alignList of 100,000 lines", 25000);
    if (gBytesPerLine >= 0)
        std::printf("%-34s %10.0f B    goal <= 200 B   %s\n", "tape memory a line (100,000 lines)",
                    gBytesPerLine, gBytesPerLine <= 200 ? "met" : "NOT MET");
    return 0;
}
