// The question dialog's set-up: layout, buttons, title, prompt, value control and range labels
// by the attribute's data type.

#include "app/FactsDlg.h"

#include "app/CompactLayout.h"
#include "app/DateBoundText.h"
#include "app/ValueChecks.h"
#include "dialogs/DisplayFlags.h"
#include "platform/ListControls.h"
#include "platform/UpDownControl.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

bool CFactsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_staticPicture->hide();
    m_btnHelp->hide();
    HideByDisplayFlags(m_btnExplanation, {m_btnViewFacts});
    if (!m_strPictureFile.isEmpty()) {
        m_staticPicture->show();
        // A missing file leaves the pane empty in the template layout.
        if (QFileInfo::exists(m_strPictureFile)) {
            m_bPictureLoaded = true;
            ShowPicture();
        }
    } else {
        ArrangeWithoutPicture();
    }
    if (!m_strHelpFile.isEmpty()) {
        m_btnHelp->show();
    }
    m_spinCnf->SetRange(0, 100);
    setWindowTitle(QStringLiteral("Enter the value of ") + m_strName);
    if (m_nType == kTypeString) {
        SetUpStringType();
    } else {
        SetUpTypedValue();
    }
    UpdateData(false);
    FitRangeLabels();
    // The first visible, enabled tab stop takes the focus: the value control shown.
    return true;
}

// A range label wider than its place (a date bound with its time, a long number) would be cut
// at its right edge. Then the labels wrap and grow upwards, level with each other, into the free
// space under the question; labels that fit keep their place.
void CFactsDlg::FitRangeLabels() {
    int needed = 0;
    for (QLabel* label : {m_staticMin, m_staticMax}) {
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
            label->setWordWrap(true);
            needed = std::max(needed, label->heightForWidth(label->width()));
        }
    }
    const int room = m_staticMin->y() - (m_editQuestion->geometry().bottom() + 2);
    const int lift = std::clamp(needed - m_staticMin->height(), 0, std::max(room, 0));
    for (QLabel* label : {m_staticMin, m_staticMax}) {
        label->setGeometry(label->geometry().adjusted(0, -lift, 0, 0));
    }
}

void CFactsDlg::ArrangeWithoutPicture() {
    ApplyCompactLayout(*this);
    m_bFramePending = true;
}

// The window manager frames the window after it is shown, and Qt learns the frame with the
// move that follows; the compact window is fitted to it once.
void CFactsDlg::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (m_bFramePending) {
        m_bFramePending = !FitCompactWindowFrame(*this);
    }
}

void CFactsDlg::moveEvent(QMoveEvent* event) {
    Dialog::moveEvent(event);
    if (m_bFramePending && isVisible()) {
        m_bFramePending = !FitCompactWindowFrame(*this);
    }
}

void CFactsDlg::SetUpStringType() {
    m_strPrompt = QStringLiteral("Select a character value");
    m_editValue->hide();
    m_comboValues->show();
    m_strMaxLabel.clear();
    m_strMinLabel.clear();
    for (const QString& value : m_arrValues) {
        if (!value.startsWith(QLatin1Char('&'))) { // "&" first marks a value not offered
            AddString(*m_comboValues, value);
        }
    }
    if (m_comboValues->count() > 0) {
        m_comboValues->setCurrentIndex(0);
    }
    m_listValues->setEnabled(m_bMultiValued);
    m_btnAdd->setEnabled(m_bMultiValued);
    m_btnDelete->setEnabled(m_bMultiValued);
}

void CFactsDlg::SetUpTypedValue() {
    m_editValue->setFocus(Qt::OtherFocusReason);
    m_editValue->show();
    m_comboValues->hide();
    m_listValues->setEnabled(false);
    m_btnAdd->setEnabled(false);
    m_btnDelete->setEnabled(false);
    switch (m_nType) {
    case kTypeLong:
        m_strPrompt = QStringLiteral("Enter a long value");
        AppendRangeLabels();
        break;
    case kTypeInteger:
        m_strPrompt = QStringLiteral("Enter a integer value");
        AppendRangeLabels();
        break;
    case kTypeDate:
        m_strPrompt = QStringLiteral("Enter a Date Value in the format (MM/DD/YYYY)");
        AppendDateLabels();
        break;
    case kTypeDouble:
        m_strPrompt = QStringLiteral("Enter a double value");
        AppendRangeLabels();
        break;
    case kTypeBoolean:
        SetUpBooleanType();
        break;
    default:
        break; // no prompt, no check: the value is taken as typed
    }
    if (m_dMin == 0.0 && m_dMax == 0.0) {
        m_strMaxLabel.clear();
        m_strMinLabel.clear();
    }
}

void CFactsDlg::SetUpBooleanType() {
    AddString(*m_comboValues, QStringLiteral("TRUE"));
    AddString(*m_comboValues, QStringLiteral("FALSE"));
    m_comboValues->setCurrentIndex(0);
    m_strPrompt = QStringLiteral("Select a boolean value");
    m_editValue->hide();
    m_comboValues->show();
}

void CFactsDlg::AppendRangeLabels() {
    m_strMinLabel += QString::fromStdString(FormatRangeValue(m_dMin, m_nType));
    m_strMaxLabel += QString::fromStdString(FormatRangeValue(m_dMax, m_nType));
}

void CFactsDlg::AppendDateLabels() {
    Shared().minDate = QString::fromStdString(FormatDateBound(m_dMin));
    m_strMinLabel += Shared().minDate;
    Shared().maxDate = QString::fromStdString(FormatDateBound(m_dMax));
    m_strMaxLabel += Shared().maxDate;
}
