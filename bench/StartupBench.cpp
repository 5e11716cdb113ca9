// Start-up: from nothing to the painted main window, against a bare dialog of one button, the
// least a Qt program can show. Both run in one process whose QApplication is already made, so
// what differs is only what the program itself does before its window is on the screen.

#include "GuiBench.h"
#include "app/KelvarothDlg.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

void BM_MainWindowToFirstPaint(benchmark::State& state) {
    const std::filesystem::path original = std::filesystem::current_path();
    {
        TempFolder folder;
        std::filesystem::current_path(folder.Path()); // the window takes it as it opens
        TimeToFirstPaint(state, [] {
            ResetRuntimeState();
            return std::make_unique<CKelvarothDlg>();
        });
        std::filesystem::current_path(original);
    }
    ResetRuntimeState();
}
BENCHMARK(BM_MainWindowToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareDialogToFirstPaint(benchmark::State& state) {
    TimeToFirstPaint(state, [] {
        auto dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(dialog.get());
        layout->addWidget(new QPushButton(QStringLiteral("OK"), dialog.get()));
        return dialog;
    });
}
BENCHMARK(BM_BareDialogToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
