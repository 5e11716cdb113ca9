// The question dialog's OK: the checks of the CNF and of the value by data type, and the
// answer text.

#include "app/FactsDlg.h"

#include "app/DateBoundText.h"
#include "app/FactsDlgStorage.h"
#include "app/ValueChecks.h"
#include "platform/MessageBox.h"
#include "runtime/FactsFile.h"
#include "runtime/Numbers.h"
#include "runtime/Values.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <charconv>
#include <cstdint>
#include <string>

namespace {

// A whole number as IsNumeric and IsInteger passed it, within the 32-bit range that the
// long and integer types read.
bool FitsInt32(const std::string& text) {
    // Both tests are needed: `ec` reports a number beyond the range, so "2147483648" fails, and
    // `ptr` must reach the end of the text, so one that parses only in part fails too. The parsed
    // value itself is dropped.
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

const QString kCaption = QStringLiteral("Error");
// Shared by the number and date checks, which append the bound that was broken.
const QString kLessThanMaximum = QStringLiteral("Enter the value Lessthan the Maximum Range : ");
const QString kGreaterThanMinimum =
    QStringLiteral("Enter the value Greaterthan the Minimum Range : ");

} // namespace

// The old answer goes first, so a refused OK leaves `m_strValue` empty. Then come the exchange,
// which fills the members the checks read, the CNF and the value by type. Any refusal returns
// before `Dialog::OnOK`, so the dialog stays open.
void CFactsDlg::OnOK() {
    m_strValue.clear();
    if (!UpdateData(true)) {
        return; // the exchange has said why
    }
    if (!CheckCnf()) {
        return;
    }
    if (m_nType == kTypeString ? !TakeStringAnswer() : !TakeTypedAnswer()) {
        return;
    }
    // `m_bPictureLoaded` stays true after the release; a later paint still draws nothing, because
    // `DrawPicture` returns early when no picture is held.
    if (!m_strPictureFile.isEmpty() && m_bPictureLoaded) {
        ReleasePicture();
    }
    Dialog::OnOK();
}

void CFactsDlg::Refuse(const QString& text, QWidget* focus) {
    // Owned by the dialog, the box keeps it from taking input until the box is closed.
    ShowMessageBox(this, text, kCaption);
    // The focus moves once the box has returned, to the control to correct. The empty value list
    // passes null and leaves the focus alone.
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

bool CFactsDlg::CheckCnf() {
    if (m_strCnf.isEmpty()) {
        Refuse(QStringLiteral("CNF Value Cannot be Empty"), m_editCnf);
        return false;
    }
    // 100 itself passes; 101 is refused.
    if (ReadInt(m_strCnf.toStdString()) > 100) {
        Refuse(QStringLiteral("CNF Value Cannot be Greater than 100"), m_editCnf);
        return false;
    }
    return true;
}

// The answer takes one of two forms. A multi-valued attribute gives its list entries alone, such
// as "red,blue", with no CNF in the text; a single pick gives "red CNF 80".
bool CFactsDlg::TakeStringAnswer() {
    if (m_bMultiValued) {
        if (m_listValues->count() == 0) {
            Refuse(QStringLiteral("Enter values in list box"), nullptr);
            return false;
        }
        QStringList entries;
        for (int i = 0; i < m_listValues->count(); ++i) {
            entries.append(m_listValues->item(i)->text());
        }
        m_strValue = entries.join(QLatin1Char(','));
        return true;
    }
    // A list that offers no value has nothing to pick: ask for a pick instead of reading one.
    if (m_comboValues->currentIndex() < 0) {
        Refuse(QStringLiteral("Select a character value"), m_comboValues);
        return false;
    }
    m_strValue = m_comboValues->currentText() + QStringLiteral(" CNF ") + m_strCnf;
    return true;
}

// Works on `m_strEdit` in place: the trimmed text is what the checks read and what ends up in the
// answer. `m_strValue` is built only after the check for the type has passed, so "  42 " with CNF
// 90 becomes "42 CNF 90".
bool CFactsDlg::TakeTypedAnswer() {
    m_strEdit = QString::fromStdString(TrimWhiteSpace(m_strEdit.toStdString()));
    switch (m_nType) {
    case kTypeLong:
    case kTypeInteger:
    case kTypeDouble:
        if (!CheckNumber()) {
            return false;
        }
        break;
    case kTypeBoolean:
        if (m_comboValues->currentIndex() < 0) {
            Refuse(QStringLiteral("Select a boolean value"), m_comboValues);
            return false;
        }
        // The edit field is hidden for this type, so the pick replaces its text and the common
        // line below can build the answer.
        m_strEdit = m_comboValues->currentText();
        break;
    case kTypeDate:
        if (!CheckDateValue()) {
            return false;
        }
        break;
    default:
        // Types without a format of their own accept free text, so the characters that would break
        // a stored fact are refused here; the date check makes the same test itself.
        if (BreaksFactRecord(m_strEdit.toStdString())) {
            Refuse(QStringLiteral("The value cannot contain \"$\" or a line break"), m_editValue);
            return false;
        }
        break;
    }
    m_strValue = m_strEdit + QStringLiteral(" CNF ") + m_strCnf;
    return true;
}

bool CFactsDlg::CheckNumber() {
    const std::string text = m_strEdit.toStdString();
    if (text.empty()) {
        Refuse(QStringLiteral("Numeric value cannot be Empty"), m_editValue);
        return false;
    }
    if (!IsNumeric(m_strEdit)) {
        Refuse(QStringLiteral("Illegal Numeric Value"), m_editValue);
        return false;
    }
    // For the long and integer types, "3.5" fails `IsInteger`, while "3000000000" passes it and
    // fails `FitsInt32`. Doubles skip both tests.
    if (m_nType != kTypeDouble && (!IsInteger(m_strEdit) || !FitsInt32(text))) {
        Refuse(QStringLiteral("Illegal integer Value"), m_editValue);
        return false;
    }
    if (m_dMax != 0.0 && m_dMin != 0.0) {
        const double value = ReadDouble(text);
        // The bounds themselves are accepted: with a range of 1 to 10, 10 passes and 10.5 is
        // refused.
        if (value > m_dMax) {
            Refuse(kLessThanMaximum + QString::fromStdString(FormatFixed(m_dMax)), m_editValue);
            return false;
        }
        if (value < m_dMin) {
            Refuse(kGreaterThanMinimum + QString::fromStdString(FormatFixed(m_dMin)), m_editValue);
            return false;
        }
    }
    return true;
}

bool CFactsDlg::CheckDateValue() {
    const std::string text = m_strEdit.toStdString();
    if (text.empty()) {
        Refuse(QStringLiteral("Date cannot be Empty"), m_editValue);
        return false;
    }
    // This must come before `ValidDateValue` below, which is given only text that passed as a
    // date.
    if (BreaksFactRecord(text) || !IsValidDate(text)) {
        Refuse(QStringLiteral("Not a Valid Date"), m_editValue);
        return false;
    }
    if (m_dMax != 0.0 && m_dMin != 0.0) {
        // A bound whose text is no date (one out of the date range) limits nothing.
        const double value = ValidDateValue(text);
        // The limits are read back from the shared texts that `AppendDateLabels` stored during
        // set-up, so the value is held to the bound shown on the label; `m_dMax` and `m_dMin` only
        // decide whether to compare. Each side is tested on its own, and a date equal to a bound
        // passes.
        const auto maximum = ReadDateBound(factsdlg::MaxDate().toStdString());
        if (maximum && value > *maximum) {
            Refuse(kLessThanMaximum + factsdlg::MaxDate(), m_editValue);
            return false;
        }
        const auto minimum = ReadDateBound(factsdlg::MinDate().toStdString());
        if (minimum && value < *minimum) {
            Refuse(kGreaterThanMinimum + factsdlg::MinDate(), m_editValue);
            return false;
        }
    }
    return true;
}
