// The question dialog: its storage, construction, the opener's interface, data exchange,
// Abort, "View Facts" and "Explanation"; its set-up by data type (layout, buttons, title,
// prompt, value control and range labels); OK, with the checks of the CNF and of the value by
// data type; the list of several values (Add and Delete); and the picture pane, read once and
// drawn into the picture frame at its top-left corner, scaled to fit the frame with its aspect
// ratio kept (every failure leaves the pane empty without a word).

#include "app/FactsDlg.h"

#include "app/CompactLayout.h"
#include "app/DateBoundText.h"
#include "app/PictureFileLimit.h"
#include "app/ValueChecks.h"
#include "dialogs/DialogRunners.h"
#include "dialogs/DisplayFlags.h"
#include "platform/DataExchange.h"
#include "platform/DataValidation.h"
#include "platform/HelpOpener.h"
#include "platform/ListControls.h"
#include "platform/MessageBox.h"
#include "platform/PrefixSearch.h"
#include "platform/UpDownControl.h"
#include "resources/QuestionTemplate.h"
#include "runtime/FileRead.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace question;

namespace {

// The process-wide storage, shared by every instance. Built empty when the program starts;
// each object keeps what the last question left until it is replaced.
QString g_strMinDate; // the bounds of the last date question, as text
QString g_strMaxDate;
FactTable g_factsDlgFacts;             // the run's facts while the question is open
ExplanationList g_factsDlgExplanation; // what "Explanation" shows
ConditionCatalog g_factsDlgCatalog;    // what the fact editor's Add offers

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

const QString kCaption = QStringLiteral("Error");
const QString kLessThanMaximum = QStringLiteral("Enter the value Lessthan the Maximum Range : ");
const QString kGreaterThanMinimum =
    QStringLiteral("Enter the value Greaterthan the Minimum Range : ");

} // namespace

CFactsDlg::CFactsDlg(QWidget* parent) : Dialog(QuestionTemplate(), parent) {
    ConnectClicked(kViewFacts, &CFactsDlg::OnViewFacts);
    ConnectClicked(kExplanation, &CFactsDlg::OnExplanation);
    ConnectClicked(kAdd, &CFactsDlg::OnAdd);
    ConnectClicked(kDelete, &CFactsDlg::OnDelete);
    ConnectClicked(kHelp, &CFactsDlg::OnHelp);
    // The picture pane paints through OnPaint.
    Control(kPicture)->installEventFilter(this);
    // A question wider than its field wraps instead of running out of sight at the right edge,
    // and a range label stays on its one line unless set-up finds it too wide for it.
    ControlAs<QPlainTextEdit>(kQuestion)->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ControlAs<QLabel>(kMinLabel)->setWordWrap(false);
    ControlAs<QLabel>(kMaxLabel)->setWordWrap(false);
    // The CNF label grows to the left, towards free space, when its text needs more room than
    // the template gives it in this font.
    QLabel* cnfLabel = ControlAs<QLabel>(kCnfLabel);
    const int missing =
        cnfLabel->fontMetrics().horizontalAdvance(cnfLabel->text()) - cnfLabel->width();
    if (missing > 0) {
        cnfLabel->setGeometry(cnfLabel->geometry().adjusted(-missing, 0, 0, 0));
    }
}

CFactsDlg::~CFactsDlg() = default;

void CFactsDlg::SetRequest(const QuestionRequest& request) {
    m_strName = QString::fromStdString(request.name);
    m_strQuestion = QString::fromStdString(request.question);
    m_nType = request.type;
    m_bMultiValued = request.multiValued;
    if (request.type == kTypeString || request.type == kTypeBoolean) {
        m_arrValues = ToQStringList(request.offeredValues);
    }
    m_dMin = request.min;
    m_dMax = request.max;
    SetFacts(request.facts);
    SetExplanationLines(request.explanation);
    SetConditionCatalog(request.catalog);
    m_strPictureFile = QString::fromStdString(request.pictureFile);
    m_strHelpFile = QString::fromStdString(request.helpFile);
}

QuestionReply CFactsDlg::Reply(int result) const {
    QuestionReply reply;
    reply.result = result;
    reply.facts = GetFacts();
    if (result == IDOK) {
        QString answer;
        QString cnf;
        GetAnswer(answer, cnf);
        reply.answer = answer.toStdString();
        reply.cnf = cnf.toStdString();
    }
    return reply;
}

void CFactsDlg::SetFacts(FactTable facts) {
    g_factsDlgFacts = std::move(facts);
}

FactTable CFactsDlg::GetFacts() {
    return g_factsDlgFacts;
}

void CFactsDlg::SetExplanationLines(ExplanationList lines) {
    g_factsDlgExplanation = std::move(lines);
}

void CFactsDlg::SetConditionCatalog(ConditionCatalog catalog) {
    g_factsDlgCatalog = std::move(catalog);
}

QString CFactsDlg::MinDateText() {
    return g_strMinDate;
}

QString CFactsDlg::MaxDateText() {
    return g_strMaxDate;
}

void CFactsDlg::ResetStorage() {
    g_strMinDate = QString();
    g_strMaxDate = QString();
    g_factsDlgFacts = FactTable();
    g_factsDlgExplanation = ExplanationList();
    g_factsDlgCatalog = ConditionCatalog();
}

void CFactsDlg::GetAnswer(QString& answer, QString& cnf) const {
    answer = m_strValue;
    cnf = m_strCnf;
}

bool CFactsDlg::IsNumeric(const QString& text) {
    return IsNumericText(text.toStdString());
}

bool CFactsDlg::IsInteger(const QString& text) {
    return IsIntegerText(text.toStdString());
}

void CFactsDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kCnfLabel, m_staticCnf);
    DDX_Control(dx, kOK, m_btnOK);
    DDX_Control(dx, kAbort, m_btnAbort);
    DDX_Control(dx, kPrompt, m_staticPrompt);
    DDX_Control(dx, kMinLabel, m_staticMin);
    DDX_Control(dx, kMaxLabel, m_staticMax);
    DDX_Control(dx, kQuestion, m_editQuestion);
    DDX_Control(dx, kViewFacts, m_btnViewFacts);
    DDX_Control(dx, kExplanation, m_btnExplanation);
    DDX_Control(dx, kCnfEdit, m_editCnf);
    DDX_Control(dx, kHelp, m_btnHelp);
    DDX_Control(dx, kPicture, m_staticPicture);
    DDX_Control(dx, kCnfSpin, m_spinCnf);
    DDX_Control(dx, kDelete, m_btnDelete);
    DDX_Control(dx, kAdd, m_btnAdd);
    DDX_Control(dx, kValueList, m_listValues);
    DDX_Control(dx, kValueEdit, m_editValue);
    DDX_Control(dx, kValueCombo, m_comboValues);
    DDX_CBString(dx, kValueCombo, m_strComboText);
    DDX_Text(dx, kQuestion, m_strQuestion);
    DDX_Text(dx, kValueEdit, m_strEdit);
    DDX_Text(dx, kPrompt, m_strPrompt);
    DDX_Text(dx, kCnfEdit, m_strCnf);
    DDV_MaxChars(dx, m_strCnf, 3);
    DDX_Text(dx, kMinLabel, m_strMinLabel);
    DDX_Text(dx, kMaxLabel, m_strMaxLabel);
}

void CFactsDlg::OnCancel() {
    if (!m_strPictureFile.isEmpty() && m_bPictureLoaded) {
        ReleasePicture();
    }
    Dialog::OnCancel();
}

void CFactsDlg::OnViewFacts() {
    FactEditorRun run;
    run.inMemory = true;
    run.facts = g_factsDlgFacts;
    run.catalog = g_factsDlgCatalog;
    g_factsDlgFacts = RunFactEditor(run);
    if (g_bFactsEdited) {
        OnCancel();
    }
}

void CFactsDlg::OnExplanation() {
    ExplanationRun run;
    run.inMemory = true;
    run.lines = g_factsDlgExplanation;
    RunExplanationViewer(run);
}

void CFactsDlg::OnHelp() {
    OpenHelpFile(m_strHelpFile); // a file that cannot be opened is not reported
}

bool CFactsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Control(kPicture) && event->type() == QEvent::Paint) {
        OnPaint();
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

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
    g_strMinDate = QString::fromStdString(FormatDateBound(m_dMin));
    m_strMinLabel += g_strMinDate;
    g_strMaxDate = QString::fromStdString(FormatDateBound(m_dMax));
    m_strMaxLabel += g_strMaxDate;
}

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
    if (!m_strPictureFile.isEmpty() && m_bPictureLoaded) {
        ReleasePicture();
    }
    Dialog::OnOK();
}

void CFactsDlg::Refuse(const QString& text, QWidget* focus) {
    // Owned by the dialog, the box keeps it from taking input until the box is closed.
    ShowMessageBox(this, text, kCaption);
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

bool CFactsDlg::CheckCnf() {
    if (m_strCnf.isEmpty()) {
        Refuse(QStringLiteral("CNF Value Cannot be Empty"), m_editCnf);
        return false;
    }
    if (ReadInt(m_strCnf.toStdString()) > 100) {
        Refuse(QStringLiteral("CNF Value Cannot be Greater than 100"), m_editCnf);
        return false;
    }
    return true;
}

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
        m_strEdit = m_comboValues->currentText();
        break;
    case kTypeDate:
        if (!CheckDateValue()) {
            return false;
        }
        break;
    default:
        if (BreaksFactRecord(m_strEdit.toStdString())) {
            Refuse(QString::fromUtf8(kRecordBreakMessage), m_editValue);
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
    if (m_nType != kTypeDouble && (!IsInteger(m_strEdit) || !FitsInt32Text(text))) {
        Refuse(QStringLiteral("Illegal integer Value"), m_editValue);
        return false;
    }
    if (m_dMax != 0.0 && m_dMin != 0.0) {
        const double value = ReadDouble(text);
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
    if (BreaksFactRecord(text) || !IsValidDate(text)) {
        Refuse(QStringLiteral("Not a Valid Date"), m_editValue);
        return false;
    }
    if (m_dMax != 0.0 && m_dMin != 0.0) {
        // A bound whose text is no date (one out of the date range) limits nothing.
        const double value = ValidDateValue(text);
        const auto maximum = ReadDateBound(g_strMaxDate.toStdString());
        if (maximum && value > *maximum) {
            Refuse(kLessThanMaximum + g_strMaxDate, m_editValue);
            return false;
        }
        const auto minimum = ReadDateBound(g_strMinDate.toStdString());
        if (minimum && value < *minimum) {
            Refuse(kGreaterThanMinimum + g_strMinDate, m_editValue);
            return false;
        }
    }
    return true;
}

void CFactsDlg::OnAdd() {
    if (!UpdateData(true)) {
        return;
    }
    m_strComboText = QString::fromStdString(TrimWhiteSpace(m_strComboText.toStdString()));
    if (m_strComboText.isEmpty()) {
        return; // nothing picked: the drop-down list offers no value
    }
    // A listed entry that begins with the value: the value is listed already, with any CNF.
    if (FirstStartingWith(*m_listValues, m_strComboText) >= 0) {
        ShowMessageBox(this, QStringLiteral("String Already Exists"), {}, MessageIcon::Warning);
        m_comboValues->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each entry carries its own CNF into the answer: it must pass the checks of OK.
    if (!CheckCnf()) {
        return;
    }
    AddString(*m_listValues, m_strComboText + QStringLiteral(" CNF ") + m_strCnf);
    m_comboValues->setFocus(Qt::OtherFocusReason);
}

void CFactsDlg::OnDelete() {
    const int row = SelectedRow(*m_listValues);
    if (row < 0) {
        return;
    }
    delete m_listValues->takeItem(row);
    if (m_listValues->count() > 0) {
        m_listValues->setCurrentRow(0);
    }
}

void CFactsDlg::ShowPicture() {
    if (!m_bPictureRead) {
        m_bPictureRead = true;
        LoadPictureFromFile(m_strPictureFile);
    }
    m_staticPicture->update(); // drawn by the frame's next paint
}

bool CFactsDlg::LoadPictureFromFile(const QString& path) {
    // Only a regular file, opened without blocking, and never more than a picture can hold: a
    // pipe, a device or an oversized file gives no picture.
    const std::optional<std::string> bytes =
        ReadRegularFile(QFile::encodeName(path).toStdString(), MaxPictureFileBytes());
    if (!bytes || bytes->empty()) {
        return false;
    }
    return LoadPictureFromMemory(bytes->data(), static_cast<int>(bytes->size()));
}

bool CFactsDlg::LoadPictureFromMemory(const char* bytes, int length) {
    auto picture = std::make_unique<QImage>();
    if (!picture->loadFromData(reinterpret_cast<const uchar*>(bytes), length) ||
        picture->isNull()) {
        return false;
    }
    m_pPicture = std::move(picture);
    return true;
}

void CFactsDlg::ReleasePicture() {
    m_pPicture.reset();
}

bool CFactsDlg::DrawPicture(QPainter& painter, int x, int y, double scale) {
    if (m_pPicture == nullptr) {
        return false;
    }
    const QSize frame = m_staticPicture->size();
    const QSize picture = m_pPicture->size();
    const double fit = std::min(static_cast<double>(frame.width()) / picture.width(),
                                static_cast<double>(frame.height()) / picture.height());
    const int width = static_cast<int>(picture.width() * fit * scale);
    const int height = static_cast<int>(picture.height() * fit * scale);
    return RenderPicture(painter, x, y, width, height);
}

bool CFactsDlg::RenderPicture(QPainter& painter, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, width, height), *m_pPicture);
    return true;
}

void CFactsDlg::OnPaint() {
    if (m_strPictureFile.isEmpty() || !m_bPictureLoaded) {
        return;
    }
    QPainter painter(m_staticPicture);
    DrawPicture(painter, 0, 0, 1.0);
}
