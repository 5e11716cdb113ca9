// From the last answer of a consultation to the painted "Consultation Complete" window: the main
// window's Run with the real question dialogs, each answered by code once it has been painted;
// against its floor, the consultation's two durable writes done bare and a bare window of the
// result window's controls shown until painted.

#include "BareSafeWrite.h"
#include "GuiBench.h"
#include "Positions.h"
#include "app/Consultation.h"
#include "app/FactsDlg.h"
#include "app/KelvarothDlg.h"
#include "app/QuestionDialogAsker.h"
#include "app/SolutionLines.h"
#include "knowledge/InferenceEngine.h"
#include "platform/Dialog.h"
#include "resources/ConsultationTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = GuiClock;

// Watches every event of the application: answers each question dialog from a position's facts
// after its first paint, and times the interval from the OK of the last answer to the result
// window's first paint.
//
// "Painted" is taken as the first return to the event loop after the result window's first
// paint event. Qt sends that event to the window, then to each of its controls, then flushes the
// backing store to the platform's window, all inside one event; a call queued from the first
// paint event runs only after that event has been handled, so it sees the whole window
// delivered to the screen (the offscreen image, or the X server under xcb).
class ResultPaintProbe : public QObject {
public:
    explicit ResultPaintProbe(const FactTable& facts) {
        for (const FactRow& row : facts) {
            m_answers.insert(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
        }
        QApplication::instance()->installEventFilter(this);
    }

    // Presses Run; the seconds from the last answer to the painted result window, or nothing
    // when the run opened no result window.
    std::optional<double> Run(QPushButton& run) {
        m_resultPainted = false;
        m_resultPaintSeen = false;
        run.click(); // returns when the run has ended, its result window shown
        if (!m_resultPaintSeen && ResultWindows().isEmpty()) {
            return std::nullopt;
        }
        if (!m_resultPainted) {
            m_loop.exec();
        }
        return std::chrono::duration<double>(m_resultPaintEnd - m_lastAnswer).count();
    }

    static void CloseResultWindows() {
        for (CConsultation* window : ResultWindows()) {
            window->close(); // it frees itself
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* question = qobject_cast<CFactsDlg*>(watched)) {
                m_unanswered = question;
            }
        } else if (event->type() == QEvent::Paint) {
            if (watched == m_unanswered) {
                m_unanswered = nullptr;
                auto* question = static_cast<CFactsDlg*>(watched);
                QMetaObject::invokeMethod(
                    this, [this, question] { Answer(*question); }, Qt::QueuedConnection);
            } else if (!m_resultPaintSeen && qobject_cast<CConsultation*>(watched) != nullptr) {
                m_resultPaintSeen = true;
                QMetaObject::invokeMethod(
                    this, [this] { OnResultPainted(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static QList<CConsultation*> ResultWindows() {
        QList<CConsultation*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<CConsultation*>(widget);
                window && window->isVisible()) {
                windows.append(window);
            }
        }
        return windows;
    }

    void Answer(CFactsDlg& question) {
        const QString value = m_answers.value(question.m_strName);
        if (question.m_editValue->isVisible()) {
            question.m_editValue->setText(value);
        } else {
            question.m_comboValues->setCurrentIndex(question.m_comboValues->findText(value));
        }
        m_lastAnswer = Clock::now();
        question.m_btnOK->click();
    }

    void OnResultPainted() {
        m_resultPaintEnd = Clock::now();
        m_resultPainted = true;
        m_loop.quit();
    }

    QHash<QString, QString> m_answers;
    QEventLoop m_loop;
    const QObject* m_unanswered = nullptr; // the question dialog shown and not yet painted
    bool m_resultPaintSeen = false;
    bool m_resultPainted = false;
    Clock::time_point m_lastAnswer;
    Clock::time_point m_resultPaintEnd;
};

// One consultation per iteration from a shown main window in a fresh working folder; the time
// counted is only the interval from the last answer to the painted result window.
void BM_LastAnswerToPaintedResult(benchmark::State& state, int position) {
    StartGui();
    ResetRuntimeState();
    CConsultation::ResetStorage();
    CFactsDlg::ResetStorage();
    QuestionAsker* const questions = GetQuestionAsker();
    ExternalVariableAsker* const externals = GetExternalVariableAsker();
    InstallQuestionDialogAsker();
    const std::filesystem::path original = std::filesystem::current_path();
    {
        TempFolder folder;
        std::filesystem::current_path(folder.Path()); // the main window takes it when it opens
        CKelvarothDlg main;
        main.show();
        ResultPaintProbe probe(PositionFacts(position));
        for (auto _ : state) {
            const std::optional<double> seconds = probe.Run(*main.m_btnRun);
            if (!seconds) {
                state.SkipWithError("the run opened no result window");
                break;
            }
            state.SetIterationTime(*seconds);
            ResultPaintProbe::CloseResultWindows();
        }
        main.close();
        std::filesystem::current_path(original);
    }
    SetQuestionAsker(questions);
    SetExternalVariableAsker(externals);
    ResetRuntimeState();
    CConsultation::ResetStorage();
    CFactsDlg::ResetStorage();
}
BENCHMARK_CAPTURE(BM_LastAnswerToPaintedResult, Lost, kLostPosition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastAnswerToPaintedResult, Safe, kSafePosition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What the floor writes and shows for a position: the bytes of the consultation's two files and
// its solution lines, from one consultation over the position's facts.
struct ConsultationOutput {
    std::string facts;
    std::string explanation;
    std::vector<std::string> solutionLines;
};

ConsultationOutput OutputOf(int position) {
    ResetRuntimeState();
    TempFolder folder;
    g_facts = PositionFacts(position);
    CInferenceEngine engine;
    engine.SetWorkDir(folder.Path().string());
    ConsultationOutput output;
    std::string status;
    FormatSolutionLines(engine.RunAcquiringPass(), output.solutionLines, status);
    output.facts = ReadBytes(folder.File("Facts.cnf"));
    output.explanation = ReadBytes(folder.File("Explanation.dat"));
    ResetRuntimeState();
    return output;
}

// The floor of the interval above: the two files written as a consultation promises (each
// flushed, then the folder once), then a plain dialog of the result window's controls, holding
// the same solution lines, shown until painted.
void BM_LastAnswerToPaintedResultFloor(benchmark::State& state, int position) {
    StartGui();
    const ConsultationOutput output = OutputOf(position);
    TempFolder folder;
    const std::string factsPath = folder.File("Facts.cnf");
    const std::string explanationPath = folder.File("Explanation.dat");
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!BareTwoDurableWrites(factsPath, output.facts, explanationPath, output.explanation)) {
            state.SkipWithError("write failed");
            break;
        }
        Dialog window(ConsultationTemplate());
        if (auto* lines = window.ControlAs<QListWidget>(consultation::kSolutionLines)) {
            for (const std::string& line : output.solutionLines) {
                lines->addItem(QString::fromStdString(line));
            }
        }
        const Clock::time_point painted = ShowUntilPainted(window);
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        window.close();
    }
}
BENCHMARK_CAPTURE(BM_LastAnswerToPaintedResultFloor, Lost, kLostPosition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastAnswerToPaintedResultFloor, Safe, kSafePosition)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
