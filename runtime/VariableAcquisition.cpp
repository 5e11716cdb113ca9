// How an attribute gets its values: from the facts, from the user or from an external source.

#include "runtime/Variable.h"

#include "runtime/ConditionCatalog.h"
#include "runtime/ExternalSources.h"
#include "runtime/FactTable.h"
#include "runtime/QuestionInterface.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

// The row's value entry: value + " CNF " + CNF text.
void AppendFactEntry(ValueEntries& values, const FactRow& row) {
    values.AppendFact(FactField(row, 1), FactField(row, 2));
}

} // namespace

bool CVariable::TakeFromFacts() {
    const std::string& name = GetName();
    for (const FactRow& row : g_facts) {
        if (IsRowOf(row, name)) {
            AppendFactEntry(m_values, row);
            return true;
        }
    }
    return false;
}

void CVariable::AcquireAllFromFacts(std::span<CVariable> variables) {
    for (const FactRow& row : g_facts) {
        const std::string_view name = TrimView(FactField(row, 0));
        for (CVariable& variable : variables) {
            if (SameText(name, variable.GetName())) {
                AppendFactEntry(variable.m_values, row);
            }
        }
    }
}

void CVariable::AcquireAllFromFacts(std::span<CVariable> variables,
                                    std::span<std::size_t> firstRowsNamed, bool distinctNames) {
    std::fill(firstRowsNamed.begin(), firstRowsNamed.end(), kNoRow);
    // The records' names taken out once, so that matching a row reads none of the records.
    constexpr std::size_t kHeld = 16;
    if (variables.size() > kHeld) {
        AcquireAllFromFacts(variables.first(kHeld), firstRowsNamed.first(kHeld), distinctNames);
        AcquireAllFromFacts(variables.subspan(kHeld), firstRowsNamed.subspan(kHeld), distinctNames);
        return;
    }
    std::array<std::string_view, kHeld> names;
    for (std::size_t v = 0; v < variables.size(); ++v) {
        names[v] = variables[v].GetName();
    }
    // Facts mostly come in the records' order, so with distinct names the search for a row's
    // one record starts at the record after the last row's and ends where it is found.
    std::size_t start = 0;
    for (std::size_t r = 0; r < g_facts.size(); ++r) {
        const FactRow& row = g_facts[r];
        const std::string_view field = FactField(row, 0);
        const std::string_view name = TrimView(field);
        // The untrimmed name equals a record's name when the trimmed one does and nothing was
        // trimmed.
        const bool untrimmed = name.size() == field.size();
        const auto take = [&](std::size_t v) {
            AppendFactEntry(variables[v].m_values, row);
            if (untrimmed && firstRowsNamed[v] == kNoRow) {
                firstRowsNamed[v] = r;
            }
        };
        if (!distinctNames) {
            for (std::size_t v = 0; v < variables.size(); ++v) {
                if (SameText(name, names[v])) {
                    take(v);
                }
            }
            continue;
        }
        for (std::size_t k = 0, v = start; k < variables.size(); ++k) {
            if (SameText(name, names[v])) {
                take(v);
                start = v + 1 == variables.size() ? 0 : v + 1;
                break;
            }
            v = v + 1 == variables.size() ? 0 : v + 1;
        }
    }
}

void CVariable::Acquire() {
    const VariableDefinition& definition = GetDefinition();
    const std::string& name = definition.name;
    if (!g_bAcquirePass) {
        for (const FactRow& row : g_facts) {
            if (IsRowOf(row, name)) {
                AppendFactEntry(m_values, row);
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
            if (!IsRowOf(row, name)) {
                continue;
            }
            if (!first) {
                AppendFactEntry(m_values, row);
            }
            first = false;
        }
        return;
    }
    switch (definition.source) {
    case kSourceUser:
        m_values.Assign(AskUser());
        break;
    case kSourceDatabase: {
        const DatabaseSettings& database = GetDatabaseSettings();
        m_values.Assign(GetValuesFromDatabase(database.m_strText2, database.m_strText1));
        break;
    }
    case kSourceSocket: {
        const SocketSettings& socket = GetSocketSettings();
        m_values.Assign(GetValuesFromSocket(socket.m_strText1, socket.m_nNumber1, socket.m_nNumber2,
                                            socket.m_strText2, 0));
        break;
    }
    case kSourceFtp: {
        const FtpSettings& ftp = GetFtpSettings();
        m_values.Assign(GetValuesFromFtp(ftp.m_strText1, ftp.m_strText2, ftp.m_strText3,
                                         ftp.m_strText4, ftp.m_strText5));
        break;
    }
    case kSourceCom: {
        const ComSettings& com = GetComSettings();
        m_values.Assign(GetValuesFromCom(com.m_strText, com.m_nNumber1, com.m_nNumber2,
                                         com.m_nNumber3, com.m_nNumber4, 0));
        break;
    }
    default:
        return; // no source: no values, nothing recorded
    }
    // Every entry with a CNF becomes a fact; its value keeps the blank before "CNF".
    const std::string source = SourceText(definition.source);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const ValueEntryParts parts = ReadValueEntry(m_values.Text(i));
        if (parts.hasCnf) {
            AddFact(name, parts.value, parts.Cnf(), definition.cluster, source);
        }
    }
}

std::vector<std::string> CVariable::AskUser() {
    const VariableDefinition& definition = GetDefinition();
    QuestionRequest request;
    request.name = definition.name;
    request.question = definition.question;
    request.type = definition.type;
    request.multiValued = definition.multiValued;
    if (definition.type == kTypeString || definition.type == kTypeBoolean) {
        request.offeredValues = GetAllowedValues();
    }
    request.min = definition.min;
    request.max = definition.max;
    request.pictureFile = definition.pictureFile;
    request.helpFile = definition.helpFile;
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
        if (definition.type == kTypeString) {
            return Split(reply.answer, ",");
        }
        return {reply.answer};
    }
    if (reply.result == IDCANCEL && !g_bFactsEdited) {
        g_bStopRun = true;
    }
    return {};
}
