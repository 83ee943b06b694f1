// The calculator's hot paths through the real window (offscreen): one key press with
// the display and the words line, alignList on a 100,000-line tape, and appending a
// line and one undo step on a long tape against a short one; the heap a tape line costs.
#include "app/app_context.h"
#include "calculator/calc.h"
#include "calculator/engine.h"
#include "calculator/tape.h"

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

struct World {
    AppContext ctx;
    std::unique_ptr<Calc> calc;
    bool words = false;

    explicit World(int tapeLines) {
        words = ctx.vemt.create();
        calc = std::make_unique<Calc>(ctx);
        calc->writeMarkerLine(TapeMarker::Beginning);
        calc->show();
        fill(tapeLines);
        QCoreApplication::processEvents();
    }
    ~World() {
        calc.reset();
        ctx.vemt.release();
    }
    // A tape of distinct numbers and operator lines, as a long session leaves it.
    void fill(int lines) {
        while (calc->tape().count() < lines) {
            double v = ++counter;
            calc->engine().list_leftWithZnachenie(v);
            calc->tape().appendOperator(u"+", ctx.skin.TapeWidth);
        }
    }
    double counter = 0;
};

void BM_KeyPress(benchmark::State& state) {
    World w(10);
    if (!w.words) state.SetLabel("Numvox not registered: no words");
    // A digit and a backspace: each redraws the display and asks for the words.
    for (auto _ : state) {
        w.calc->engine().key_w(55);
        w.calc->engine().key_w(8);
        w.calc->repaint();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeyPress);

void BM_AlignList(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    int width = 24;
    for (auto _ : state) {
        w.ctx.skin.TapeWidth = width = (width == 24 ? 10 : 24);
        w.calc->alignList();
        w.calc->ListBox()->repaint();
    }
}
BENCHMARK(BM_AlignList)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same on the tape model alone, without the widget.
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
BENCHMARK(BM_AlignTapeModel)->Arg(100000)->Unit(benchmark::kMillisecond);

// One number line appended and one undo step, painted.
void appendAndUndo(World& w) {
    double v = ++w.counter;
    w.calc->engine().list_leftWithZnachenie(v);
    w.calc->runCommand(Command::UndoRedo, 37);
    w.calc->ListBox()->repaint();
}

void BM_AppendAndUndo(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    for (auto _ : state)
        appendAndUndo(w);
}
BENCHMARK(BM_AppendAndUndo)->Arg(10)->Arg(100000);

double secondsPerStep(int lines, int steps) {
    World w(lines);
    for (int i = 0; i < 100; ++i)
        appendAndUndo(w); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        appendAndUndo(w);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / steps;
}

// Heap bytes a tape line costs in the running window: its text, its kind and what the
// view keeps of it.
double bytesPerLine(int lines) {
    World w(10);
    const auto before = mallinfo2().uordblks;
    w.fill(lines);
    // what the event loop would have done meanwhile (the scroll bar's queued updates)
    QCoreApplication::processEvents();
    w.calc->ListBox()->repaint();
    return double(mallinfo2().uordblks - before) / (w.calc->tape().count() - 10);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double shortTape = secondsPerStep(10, 20000);
    const double longTape = secondsPerStep(100000, 20000);
    std::printf("append + undo: %.2f us on 10 lines, %.2f us on 100,000 lines, ratio %.2f\n", shortTape * 1e6,
                longTape * 1e6, longTape / shortTape);
    std::printf("tape memory: %.0f bytes a line on 100,000 lines\n", bytesPerLine(100000));
    return 0;
}
