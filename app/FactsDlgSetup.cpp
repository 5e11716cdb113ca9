// The question dialog's set-up: layout, buttons, title, prompt, value control and range labels
// by the attribute's data type.

#include "FactsDlg.h"

#include "CompactLayout.h"
#include "DateBoundText.h"
#include "FactsDlgStorage.h"
#include "ListControls.h"
#include "RuntimeState.h"
#include "UpDownControl.h"
#include "ValueChecks.h"
#include "Values.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

bool CFactsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_staticPicture->hide();
    m_btnHelp->hide();
    if (!g_bExplanationUi) {
        m_btnExplanation->hide();
    }
    if (!g_bFactFileUi) {
        m_btnViewFacts->hide();
    }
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
    // The first visible, enabled tab stop takes the focus: the value control shown.
    return true;
}

void CFactsDlg::ArrangeWithoutPicture() {
    ApplyCompactLayout(*this);
    m_bCompact = true;
}

void CFactsDlg::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (m_bCompact) {
        FitCompactWindowFrame(*this);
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
    factsdlg::MinDate() = QString::fromStdString(FormatDateBound(m_dMin));
    m_strMinLabel += factsdlg::MinDate();
    factsdlg::MaxDate() = QString::fromStdString(FormatDateBound(m_dMax));
    m_strMaxLabel += factsdlg::MaxDate();
}
