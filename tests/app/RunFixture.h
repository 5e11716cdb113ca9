#pragma once
// A main window in a fresh working folder, with every seam of a run recorded: the message
// boxes, the hooks, the clock, the process end, and a scripted question interface.

#include "SafePosition.h"
#include "app/Consultation.h"
#include "app/KelvarothDlg.h"
#include "platform/AppFont.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/PlatformSeamGuards.h"
#include "support/ScriptedAsker.h"
#include "support/TempFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// What the test process end throws in place of ending the process.
struct ProcessEnded {
    int status;
};

// The main window with its Run command callable directly, so what a test seam throws reaches
// the test instead of the event loop.
class RunnableDlg : public CKelvarothDlg {
public:
    void Run() { OnOK(); }
};

class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CConsultation::ResetStorage();
        SetApplicationFont();
        QApplication::setApplicationName(QStringLiteral("Kelvaroth")); // as main names it
        ASSERT_TRUE(folder.isValid());
        std::filesystem::current_path(folder.path().toStdString());
        workDir = std::filesystem::current_path().string();
    }

    void TearDown() override {
        for (CConsultation* window : ResultWindows()) {
            delete window;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::filesystem::current_path(original);
        ResetRuntimeState();
        CConsultation::ResetStorage();
    }

public:
    // The result windows that are open, in no particular order.
    static std::vector<CConsultation*> ResultWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<CConsultation*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<CConsultation*>(widget);
                window && window->isVisible()) {
                windows.push_back(window);
            }
        }
        return windows;
    }

    // The texts a list shows, whatever list class shows them.
    static std::vector<std::string> Lines(const QAbstractItemView* list) {
        std::vector<std::string> lines;
        const QAbstractItemModel& model = *list->model();
        for (int i = 0; i < model.rowCount(); ++i) {
            lines.push_back(model.index(i, 0).data().toString().toStdString());
        }
        return lines;
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    static std::string ReadFile(const std::string& path) { return ReadBytes(path); }

    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

protected:
    std::string Path(const std::string& name) const { return workDir + "/" + name; }

    // Answers the seven questions so that the first rule decides "Safe".
    void AnswerSafe() { ::AnswerSafe(asker); }

    const std::filesystem::path original = std::filesystem::current_path();
    QTemporaryDir folder;
    std::string workDir;
    std::vector<MessageBoxRequest> messages;
    std::vector<std::string> hooks;
    std::time_t now = 1000;
    ScriptedAsker asker;

    ScopedMessageBox messageBox{[this](const MessageBoxRequest& request) {
        messages.push_back(request);
        now += 7; // the box was open for a while
        return IDOK;
    }};
    ScopedHookObserver hookObserver{[this](const char* hook) { hooks.emplace_back(hook); }};
    ScopedCurrentTime currentTime{[this] { return now; }};
    ScopedTickCount tickCount{[this] { return static_cast<std::uint32_t>(now * 1000); }};
    ScopedProcessEnd processEnd{[](int status) { throw ProcessEnded{status}; }};
    ScopedQuestionAsker questions{&asker};
};

// The same with the main window shown for the whole test and closed at its end.
class MainWindowRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        dlg.show();
    }
    void TearDown() override {
        dlg.EndDialog(IDCANCEL);
        RunFixture::TearDown();
    }

    // Ticks "Use Fact File" and types `path` into its field.
    void UseFactFile(const QString& path) {
        dlg.ControlAs<QCheckBox>(mainwindow::kUseFactFile)->setChecked(true);
        dlg.ControlAs<QLineEdit>(mainwindow::kFactFile)->setText(path);
    }

    RunnableDlg dlg;
};

// The seven attribute names in the order the asking pass asks them.
inline const std::vector<std::string> kAllQuestions{"King2Knight", "King2Rook",  "Knight2WKing",
                                                    "KRKInLine",   "Rook2WKing", "RookOnKing",
                                                    "RookOnKnight"};

// Facts.cnf after the answers of RunFixture::AnswerSafe: the answers keep the blank before
// "CNF", the conclusion follows them, and the source texts are gone.
inline const std::string kSafeFacts = "King2Knight$1 $100.000000$EndGame\n"
                                      "King2Rook$1 $100.000000$EndGame\n"
                                      "Knight2WKing$1 $100.000000$EndGame\n"
                                      "KRKInLine$FALSE $100.000000$EndGame\n"
                                      "Rook2WKing$1 $100.000000$EndGame\n"
                                      "RookOnKing$FALSE $100.000000$EndGame\n"
                                      "RookOnKnight$FALSE $100.000000$EndGame\n"
                                      "Game$Safe$100.000000$EndGame\n";

// Explanation.dat of the same run.
inline const std::string kSafeExplanation = "\nKing2Knight is <= 1 CNF 100 from the User\n"
                                            "King2Rook is <= 1 CNF 100 from the User\n"
                                            "Knight2WKing is <= 1 CNF 100 from the User\n"
                                            "KRKInLine is FALSE CNF 100 from the User\n"
                                            "Rook2WKing is <= 1 CNF 100 from the User\n"
                                            "RookOnKing is FALSE CNF 100 from the User\n"
                                            "RookOnKnight is FALSE CNF 100 from the User\n"
                                            "Game is Safe CNF 100\n"
                                            "\nOverall CNF is 100\n"
                                            "\n";
