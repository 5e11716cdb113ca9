#pragma once
// The windows of the program as a user opens them, and the check that each one, with every
// control in it, has the font its template was laid out for.

#include "app/Consultation.h"
#include "app/FactsDlg.h"
#include "app/KelvarothDlg.h"
#include "dialogs/ConditionEntry.h"
#include "dialogs/Explanation.h"
#include "dialogs/FactFile.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

inline void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

template <class T> std::unique_ptr<QWidget> MakeWindow() {
    return std::make_unique<T>();
}

inline std::unique_ptr<QWidget> MakeQuestionDialog() {
    auto dlg = std::make_unique<CFactsDlg>();
    dlg->m_strName = QStringLiteral("King2Knight");
    dlg->m_strQuestion = QStringLiteral("What is the distance from the King to the Knight?");
    dlg->m_nType = 3;
    return dlg;
}

inline const WindowCase kWindows[] = {
    {"MainWindow", MakeWindow<CKelvarothDlg>},
    {"QuestionDialog", MakeQuestionDialog},
    {"ResultWindow", MakeWindow<CConsultation>},
    {"FactEditor", MakeWindow<CFactFile>},
    {"ExplanationViewer", MakeWindow<CExplanation>},
    {"ConditionPicker", MakeWindow<CConditionEntry>},
};

// Family, size, weight and slant of the template font on the window and on each of its
// widgets (the grids take a narrower stretch of the same font, so stretch is not compared).
inline void ExpectTemplateFont(const QWidget& window) {
    auto expect = [](const QWidget& widget) {
        const QFont font = widget.font();
        EXPECT_EQ(font.family().toStdString(), "DejaVu Sans")
            << widget.metaObject()->className() << " " << widget.objectName().toStdString();
        EXPECT_EQ(font.pointSizeF(), 8.0)
            << widget.metaObject()->className() << " " << widget.objectName().toStdString();
        EXPECT_EQ(font.weight(), QFont::Normal) << widget.objectName().toStdString();
        EXPECT_FALSE(font.italic()) << widget.objectName().toStdString();
    };
    expect(window);
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        expect(*child);
    }
}
