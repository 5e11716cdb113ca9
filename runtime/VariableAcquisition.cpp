// How an attribute gets its values: from the facts, from the user or from an external source.

#include "runtime/Variable.h"

#include "runtime/ConditionCatalog.h"
#include "runtime/ExternalSources.h"
#include "runtime/FactTable.h"
#include "runtime/QuestionInterface.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"

#include <utility>

namespace {

// A fact "of" the attribute: its trimmed name equals the attribute's name as it stands.
bool IsFactOf(const FactRow& row, const std::string& name) {
    return TrimmedEquals(FactField(row, 0), name);
}

ValueEntry FactEntry(const FactRow& row) {
    return MakeValueEntry(FactField(row, 1), FactField(row, 2));
}

} // namespace

bool CVariable::TakeFromFacts() {
    for (const FactRow& row : g_facts) {
        if (IsFactOf(row, m_strName)) {
            m_values.push_back(FactEntry(row));
            return true;
        }
    }
    return false;
}

void CVariable::Acquire() {
    if (!g_bAcquirePass) {
        for (const FactRow& row : g_facts) {
            if (IsFactOf(row, m_strName)) {
                m_values.push_back(FactEntry(row));
            }
        }
        return;
    }
    if (!m_values.empty()) {
        return;
    }
    if (TakeFromFacts()) {
        // The first fact is in; the further ones follow in table order.
        bool first = true;
        for (const FactRow& row : g_facts) {
            if (!IsFactOf(row, m_strName)) {
                continue;
            }
            if (!first) {
                m_values.push_back(FactEntry(row));
            }
            first = false;
        }
        return;
    }
    switch (m_nSource) {
    case kSourceUser:
        m_values = AskUser();
        break;
    case kSourceDatabase:
        m_values = GetValuesFromDatabase(m_database.m_strText2, m_database.m_strText1);
        break;
    case kSourceSocket:
        m_values = GetValuesFromSocket(m_socket.m_strText1, m_socket.m_nNumber1,
                                       m_socket.m_nNumber2, m_socket.m_strText2, 0);
        break;
    case kSourceFtp:
        m_values = GetValuesFromFtp(m_ftp.m_strText1, m_ftp.m_strText2, m_ftp.m_strText3,
                                    m_ftp.m_strText4, m_ftp.m_strText5);
        break;
    case kSourceCom:
        m_values = GetValuesFromCom(m_com.m_strText, m_com.m_nNumber1, m_com.m_nNumber2,
                                    m_com.m_nNumber3, m_com.m_nNumber4, 0);
        break;
    default:
        return; // no source: no values, nothing recorded
    }
    // Every entry with a CNF becomes a fact; its value keeps the blank before "CNF".
    const std::string source = SourceText(m_nSource);
    for (const std::string& entry : m_values) {
        const ValueEntryParts parts = ReadValueEntry(entry);
        if (parts.hasCnf) {
            AddFact(m_strName, parts.value, parts.Cnf(), m_strCluster, source);
        }
    }
}

std::vector<std::string> CVariable::AskUser() {
    QuestionRequest request;
    request.name = m_strName;
    request.question = m_strQuestion;
    request.type = m_nType;
    request.multiValued = m_bMultiValued;
    if (m_nType == kTypeString || m_nType == kTypeBoolean) {
        request.offeredValues = m_allowedValues;
    }
    request.min = m_dMin;
    request.max = m_dMax;
    request.pictureFile = m_strPictureFile;
    request.helpFile = m_strHelpFile;
    request.facts = g_facts;
    request.explanation = g_explanation;
    request.catalog = GetConditionCatalog();

    QuestionReply reply;
    if (QuestionAsker* asker = GetQuestionAsker()) {
        reply = asker->Ask(request);
    } else {
        // No window to ask in: it failed to open, and its facts are the ones handed in.
        reply.facts = std::move(request.facts);
    }
    // The user may have changed the facts in the window, whatever its result.
    g_facts = std::move(reply.facts);

    if (reply.result == IDOK) {
        if (m_nType == kTypeString) {
            return Split(reply.answer, ",");
        }
        return {reply.answer};
    }
    if (reply.result == IDCANCEL && !g_bFactsEdited) {
        g_bStopRun = true;
    }
    return {};
}
