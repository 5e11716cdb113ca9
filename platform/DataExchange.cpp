/*
 * Moves one value between a dialog member and a control, in the direction the DataExchange object
 * gives. Each DDX_ function starts with PrepareControl, which records the id so that a validation
 * following it can send the focus back there. A missing control is skipped without stopping the
 * exchange.
 */
#include "platform/DataExchange.h"

#include "platform/ControlText.h"
#include "platform/PrefixSearch.h"

#include <QAbstractButton>
#include <QComboBox>

QWidget* DataExchange::PrepareControl(int id) {
    // Recorded before the lookup, so a missing control is remembered too; Fail then finds nothing
    // to focus and only throws.
    m_lastControlId = id;
    QWidget* control = m_dialog.Control(id);
    if (control == nullptr) {
        qWarning("Dialog %d: no control %d to exchange", m_dialog.TemplateId(), id);
    }
    return control;
}

void DataExchange::Fail() {
    if (QWidget* control = m_dialog.Control(m_lastControlId)) {
        control->setFocus(Qt::OtherFocusReason);
    }
    // The exception leaves DoDataExchange at once, so members read before this point keep their
    // new values and later ones their old.
    throw DataExchangeFailure{};
}

void DDX_Text(DataExchange& dx, int id, QString& value) {
    QWidget* control = dx.PrepareControl(id);
    if (control == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        value = GetWindowText(*control);
    } else {
        SetWindowText(*control, value);
    }
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    QString text = QString::fromStdString(value);
    DDX_Text(dx, id, text);
    // The member is assigned only when reading, so writing to the control never alters it.
    if (dx.IsSaving()) {
        value = text.toStdString();
    }
}

void DDX_Check(DataExchange& dx, int id, int& value) {
    dx.PrepareControl(id);
    auto* button = dx.GetDialog().ControlAs<QAbstractButton>(id);
    if (button == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        value = button->isChecked() ? 1 : 0;
    } else {
        // Only 1 ticks the button; a 2, for instance, clears it.
        button->setChecked(value == 1);
    }
}

void DDX_CBString(DataExchange& dx, int id, QString& value) {
    dx.PrepareControl(id);
    auto* combo = dx.GetDialog().ControlAs<QComboBox>(id);
    if (combo == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        value = combo->currentText();
        return;
    }
    // Every entry begins with the empty text, so a prefix search could not single one out.
    if (value.isEmpty()) {
        if (combo->isEditable()) {
            combo->setEditText(value);
        }
        return;
    }
    // A member holding "Ab" can select the entry "Abc", and the next reading then stores "Abc".
    const int index = FirstStartingWith(*combo, value);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setEditText(value);
    }
}

void DDX_CBString(DataExchange& dx, int id, std::string& value) {
    QString text = QString::fromStdString(value);
    DDX_CBString(dx, id, text);
    if (dx.IsSaving()) {
        value = text.toStdString();
    }
}

void DDX_CBIndex(DataExchange& dx, int id, int& value) {
    dx.PrepareControl(id);
    auto* combo = dx.GetDialog().ControlAs<QComboBox>(id);
    if (combo == nullptr) {
        return;
    }
    if (dx.IsSaving()) {
        value = combo->currentIndex();
    } else {
        combo->setCurrentIndex(value);
    }
}
