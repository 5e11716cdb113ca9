#pragma once
// Test doubles of the question interfaces: the questions and external-variable windows of a
// consultation answer from a script keyed by the attribute's name, without any window.

#include "common/DialogResult.h"
#include "runtime/QuestionInterface.h"
#include "runtime/RuntimeState.h"
#include "support/SeamGuards.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Answers each question from its script. A question without a script fails the test and
// behaves like a window that did not open. Every request is kept for inspection.
class ScriptedAsker : public QuestionAsker {
public:
    using FactsEdit = std::function<void(FactTable&)>;

    // OK with one value entry: value + " CNF " + cnf.
    ScriptedAsker& Answer(const std::string& name, const std::string& value,
                          const std::string& cnf = "100") {
        return Script(name, {IDOK, value + " CNF " + cnf, cnf, {}});
    }
    // OK with the answer text exactly as given (several entries joined by ",").
    ScriptedAsker& AnswerText(const std::string& name, const std::string& answer) {
        return Script(name, {IDOK, answer, "100", {}});
    }
    // The user cancels the question (Abort, Esc or the close box).
    ScriptedAsker& Cancel(const std::string& name) { return Script(name, {IDCANCEL, "", "", {}}); }
    // The window closes with a result other than OK and Cancel.
    ScriptedAsker& Result(const std::string& name, int result) {
        return Script(name, {result, "", "", {}});
    }
    // The user edits the facts through "View Facts": the edit is applied to the window's facts,
    // g_bFactsEdited is set and the window closes as cancelled.
    ScriptedAsker& EditFacts(const std::string& name, FactsEdit edit) {
        return Script(name, {IDCANCEL, "", "", std::move(edit)});
    }

    QuestionReply Ask(const QuestionRequest& request) override {
        m_requests.push_back(request);
        QuestionReply reply;
        reply.facts = request.facts;
        const auto step = m_script.find(request.name);
        if (step == m_script.end()) {
            ADD_FAILURE() << "unscripted question for " << request.name;
            return reply;
        }
        reply.result = step->second.result;
        reply.answer = step->second.answer;
        reply.cnf = step->second.cnf;
        if (step->second.edit) {
            step->second.edit(reply.facts);
            g_bFactsEdited = true;
        }
        return reply;
    }

    const std::vector<QuestionRequest>& Requests() const { return m_requests; }
    std::vector<std::string> AskedNames() const {
        std::vector<std::string> names;
        for (const QuestionRequest& request : m_requests) {
            names.push_back(request.name);
        }
        return names;
    }

private:
    struct Step {
        int result;
        std::string answer;
        std::string cnf;
        FactsEdit edit;
    };
    ScriptedAsker& Script(const std::string& name, Step step) {
        m_script[name] = std::move(step);
        return *this;
    }

    std::map<std::string, Step> m_script;
    std::vector<QuestionRequest> m_requests;
};

// The external-variable window, scripted for one way of closing it.
class ScriptedExternalAsker : public ExternalVariableAsker {
public:
    enum class Close { Ok, Abort, Exit, NoReport };

    ScriptedExternalAsker(Close close, std::string value, ScriptedAsker::FactsEdit edit = {})
        : m_close(close), m_value(std::move(value)), m_edit(std::move(edit)) {}

    ExternalVariableReply Ask(const ExternalVariableRequest& request) override {
        m_requests.push_back(request);
        ExternalVariableReply reply;
        reply.facts = request.facts;
        if (m_edit) {
            m_edit(reply.facts);
            g_bFactsEdited = true;
        }
        switch (m_close) {
        case Close::Ok:
            reply.handed = true;
            reply.value = m_value;
            reply.stop = false;
            reply.result = IDOK;
            break;
        case Close::Abort:
            reply.handed = true;
            reply.value = m_value;
            reply.stop = !g_bFactsEdited;
            reply.result = IDOK;
            break;
        case Close::Exit:
            reply.result = kExternalExit;
            break;
        case Close::NoReport:
            reply.result = IDOK;
            break;
        }
        return reply;
    }

    const std::vector<ExternalVariableRequest>& Requests() const { return m_requests; }

private:
    Close m_close;
    std::string m_value;
    ScriptedAsker::FactsEdit m_edit;
    std::vector<ExternalVariableRequest> m_requests;
};
