// The "External Variable" window: its prompt, the refusals of OK, Abort, Exit and the windows
// that its View Facts and Explanation open.

#include "DialogTestFixture.h"
#include "resources/ExternalVariableTemplate.h"
#include "runtime/ConditionCatalog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace externalvariable;

namespace {

// What OK or Abort hands over to the opener.
struct Handover {
    std::string value;
    // True after Abort, except when the facts were edited; false after OK.
    bool stop;
    // Lets a whole handover be compared in one EXPECT_EQ, also inside the optional that Handed
    // returns.
    bool operator==(const Handover&) const = default;
};

void PrintTo(const Handover& h, std::ostream* os) {
    *os << '"' << h.value << "\" stop " << h.stop;
}

// Base of the window's test suites. Open puts name and type into the static storage and shows a
// window, Type fills its edit box, and Handed reads what the window would give its opener.
// DialogTest clears that storage before and after each test, so no variable or fact leaks into the
// next one.
class ExternalVariableTest : public DialogTest {
protected:
    // What the window's reply hands over, or nothing.
    static std::optional<Handover> Handed(const CExternalVariable& dlg) {
        // IDOK is passed however the window ended, even while it is still open. An empty answer
        // therefore comes from the state of the window and not from the result given here.
        const ExternalVariableReply reply = dlg.Reply(IDOK);
        if (!reply.handed) {
            return std::nullopt;
        }
        return Handover{reply.value, reply.stop};
    }

    // SetVariable has to come before the constructor, as the window gets its name and type from
    // the static storage. show() does not wait for the window to close, so the test can go on
    // working with it, and the pointer keeps it readable after it has closed.
    static std::unique_ptr<CExternalVariable> Open(DataType type, const char* name = "Port") {
        CExternalVariable::SetVariable(QString::fromUtf8(name), type);
        auto dlg = std::make_unique<CExternalVariable>();
        dlg->show();
        return dlg;
    }

    static QString Prompt(const CExternalVariable& dlg) {
        return dlg.ControlAs<QLabel>(kPrompt)->text();
    }
    // Replaces the whole content, so a second call does not add to the first text.
    static void Type(const CExternalVariable& dlg, const char* text) {
        dlg.ControlAs<QLineEdit>(kValueEdit)->setText(QString::fromUtf8(text));
    }
};

struct PromptCase {
    const char* name;
    DataType type;
    const char* variable;
    const char* prompt;
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class ExternalVariablePrompt : public ExternalVariableTest,
                               public ::testing::WithParamInterface<PromptCase> {};

// The prompt is compared letter for letter. The edit box must also start empty and hold the focus,
// so that the user can type at once.
TEST_P(ExternalVariablePrompt, NamesTheTypeAndTheVariable) {
    const PromptCase& c = GetParam();
    auto dlg = Open(c.type, c.variable);
    EXPECT_EQ(Prompt(*dlg).toStdString(), c.prompt);
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kValueEdit)->text(), u""_s);
    EXPECT_EQ(FocusedId(*dlg), kValueEdit);
}

// Types 1 to 6 each have their own wording; 0 and 7, just outside that range, give an empty
// prompt. The name goes in as it is, so " Port " leaves two blanks before it and one after it.
INSTANTIATE_TEST_SUITE_P(
    Types, ExternalVariablePrompt,
    ::testing::Values(
        PromptCase{"String", 1, "Port", "Enter a string value for external variable Port"},
        PromptCase{"Long", 2, "Port", "Enter a long value for external variable Port"},
        PromptCase{"Integer", 3, "Port", "Enter a integer value for external variable Port"},
        PromptCase{"Date", 4, "Port", "Enter a Date value for external variable Port"},
        PromptCase{"Double", 5, "Port", "Enter a Double value for external variable Port"},
        PromptCase{"Boolean", 6, "Port", "Enter a Boolean value for external variable Port"},
        PromptCase{"NameUntrimmed", 1, " Port ",
                   "Enter a string value for external variable  Port "},
        PromptCase{"EmptyName", 2, "", "Enter a long value for external variable "},
        PromptCase{"UnknownTypeShowsNothing", 0, "Port", ""},
        PromptCase{"TypeAboveSix", 7, "Port", ""}),
    [](const ::testing::TestParamInfo<PromptCase>& param) {
        // GoogleTest builds the test's name from this text, so the case names must be unique and
        // made of letters and digits, without blanks.
        return std::string(param.param.name);
    });

struct LongNameCase {
    const char* name;
    DataType type;
    // Length of the whole name, its leading "V" included.
    int nameLength;
};

void PrintTo(const LongNameCase& c, std::ostream* os) {
    *os << c.name;
}

class ExternalVariableLongName : public ExternalVariableTest,
                                 public ::testing::WithParamInterface<LongNameCase> {};

// The whole prompt shows, inside the window and clear of every other control.
TEST_P(ExternalVariableLongName, PromptShowsWholeAboveTheEdit) {
    const LongNameCase& c = GetParam();
    // For 16 this gives "V" and 15 times "x": one word without a blank, which word wrapping cannot
    // split.
    const std::string name = "V" + std::string(static_cast<std::size_t>(c.nameLength) - 1, 'x');
    auto dlg = Open(c.type, name.c_str());
    const QLabel& prompt = *dlg->ControlAs<QLabel>(kPrompt);
    ASSERT_TRUE(prompt.text().endsWith(QString::fromStdString(name)));

    const QFontMetrics metrics = prompt.fontMetrics();
    // Measures the wrapped text at the label's real width. The height of 0 sets no limit, since
    // the returned rectangle grows to what the text needs.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, prompt.width(), 0), Qt::TextWordWrap, prompt.text());
    EXPECT_LE(needed.height(), prompt.height());
    // The height alone would not show a name that is too wide: as a single word it would run out
    // at the side instead of wrapping.
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(name)), prompt.width());
    EXPECT_TRUE(dlg->rect().contains(prompt.geometry()));
    // Only direct children count, because their geometry is in the window's coordinates, like that
    // of the prompt. Hidden controls may overlap it.
    for (const QWidget* control : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != &prompt && control->isVisible()) {
            EXPECT_FALSE(control->geometry().intersects(prompt.geometry()))
                << control->objectName().toStdString();
        }
    }
    // The value is typed as before.
    QTest::keyClicks(dlg->ControlAs<QLineEdit>(kValueEdit), u"42"_s);
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kValueEdit)->text(), u"42"_s);
}

INSTANTIATE_TEST_SUITE_P(Names, ExternalVariableLongName,
                         ::testing::Values(LongNameCase{"SixteenCharacters", kTypeBoolean, 16},
                                           LongNameCase{"FortyCharacters", kTypeInteger, 40},
                                           LongNameCase{"NameWiderThanThePromptLine", kTypeString,
                                                        54}),
                         [](const ::testing::TestParamInfo<LongNameCase>& param) {
                             return std::string(param.param.name);
                         });

// Each flag is set before its window is opened, and the first is put back to true before the
// second window, so that one button at a time is missing. isHidden asks about the button's own
// state.
TEST_F(ExternalVariableTest, DisplayFlagsHideTheirButtonsOnly) {
    g_bFactFileUi = false;
    auto noFacts = Open(1);
    EXPECT_TRUE(noFacts->Control(kViewFacts)->isHidden());
    EXPECT_FALSE(noFacts->Control(kExplanation)->isHidden());
    g_bFactFileUi = true;
    g_bExplanationUi = false;
    auto noExplanation = Open(1);
    EXPECT_FALSE(noExplanation->Control(kViewFacts)->isHidden());
    EXPECT_TRUE(noExplanation->Control(kExplanation)->isHidden());
    // The OK button keeps its place whichever of the two buttons is missing; the others do not
    // move up to fill the gap.
    EXPECT_EQ(noExplanation->Control(kOK)->geometry(), noFacts->Control(kOK)->geometry());
}

constexpr int kFocusNotMoved = kAbort; // the test puts the focus there before OK

struct OkCase {
    const char* name;
    DataType type;
    const char* typed;
    const char* message; // "" = accepted
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name << " (type " << c.type << ", \"" << c.typed << "\")";
}

class ExternalVariableOk : public ExternalVariableTest,
                           public ::testing::WithParamInterface<OkCase> {};

// Each case runs one OK click on a fresh window. An accepted text closes it with IDOK and is
// handed over unchanged; a refused one shows a single box, leaves the window open with its text
// and hands nothing over.
TEST_P(ExternalVariableOk, RefusesOrHandsOverTheTextAsTyped) {
    const OkCase& c = GetParam();
    auto dlg = Open(c.type);
    Type(*dlg, c.typed);
    // Moves the focus away from the edit box, where it starts. Without this the check at the end
    // could not tell whether the refusal had set it there.
    dlg->Control(kAbort)->setFocus();
    Click(*dlg, kOK);
    if (*c.message == '\0') {
        // The streamed text is evaluated only when the check fails, and then there is at least one
        // box, so front() has an element to return.
        EXPECT_TRUE(boxes.empty()) << BoxTexts().front();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), IDOK);
        EXPECT_EQ(Handed(*dlg), (Handover{c.typed, false}));
        return;
    }
    // ASSERT and not EXPECT, since boxes[0] is read next and must exist.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(boxes[0].caption, u"Error"_s);
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Handed(*dlg), std::nullopt);
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kValueEdit)->text().toStdString(), c.typed);
    // After a refused empty value the focus stays where it was; the other refusals bring it back
    // to the edit box.
    const bool empty = *c.typed == '\0';
    EXPECT_EQ(FocusedId(*dlg), empty ? kFocusNotMoved : kValueEdit);
}

constexpr char kEmpty[] = "External Variable Value Cannot be Empty";
constexpr char kNumeric[] = "Illegal Numeric Value";
constexpr char kInteger[] = "Illegal integer Value";
constexpr char kDate[] = "Not a Valid Date";

// The order of the checks shows in the messages. Emptiness comes first, even for the unknown type
// 0. For types 2 and 3 the numeric check precedes the integer one: "1-2" is an illegal numeric
// value, while "12.5" passes as a number and fails as an integer. The range is that of 32 bits, so
// 2147483647 is taken and 2147483648 refused. A "$" after a date gives the date message, and not
// the one for separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalVariableOk,
    ::testing::Values(
        OkCase{"EmptyString", 1, "", kEmpty}, OkCase{"EmptyInteger", 3, "", kEmpty},
        OkCase{"EmptyUnknownType", 0, "", kEmpty}, OkCase{"IntegerWithPoint", 3, "12.5", kInteger},
        OkCase{"LongWithPoint", 2, "7.0", kInteger}, OkCase{"MinusInside", 2, "1-2", kNumeric},
        OkCase{"TwoMinus", 2, "--5", kNumeric},
        OkCase{"LeadingBlankNotTrimmed", 5, " 12", kNumeric},
        OkCase{"Exponent", 5, "1e5", kNumeric}, OkCase{"PlusSign", 5, "+5", kNumeric},
        OkCase{"LoneMinus", 3, "-", kNumeric}, OkCase{"LonePoint", 5, ".", kNumeric},
        OkCase{"TwoPoints", 5, "1.2.3", kNumeric}, OkCase{"NegativeDouble", 5, "-12.5", ""},
        OkCase{"NegativeInteger", 3, "-12", ""}, OkCase{"Long", 2, "2147483647", ""},
        OkCase{"LongBeyondItsRange", 2, "2147483648", kInteger},
        OkCase{"IntegerBelowItsRange", 3, "-2147483649", kInteger},
        OkCase{"DoubleHasNoSuchRange", 5, "99999999999", ""},
        OkCase{"BlanksAreAString", 1, "   ", ""}, OkCase{"AnyBooleanWord", 6, "maybe", ""},
        OkCase{"DateWithDashes", 4, "12-25-2004", kDate},
        OkCase{"DateBefore1900", 4, "12/25/1899", kDate},
        OkCase{"DateOfFourPieces", 4, "1/2/2004/5", kDate},
        OkCase{"DateFollowedBySeparator", 4, "12/25/2004$", kDate},
        OkCase{"Date", 4, "12/25/2004", ""}, OkCase{"UnknownTypeAnyText", 9, "x", ""},
        OkCase{"SeparatorInString", 1, "a$b", "The value cannot contain \"$\" or a line break"},
        OkCase{"SeparatorInBoolean", 6, "$", "The value cannot contain \"$\" or a line break"}),
    [](const ::testing::TestParamInfo<OkCase>& param) { return std::string(param.param.name); });

// The second OK must read the edit box afresh. Only one box is expected, the one for "12.5", and
// "12" is what gets handed over.
TEST_F(ExternalVariableTest, OkAfterARefusalReadsTheCorrectedText) {
    auto dlg = Open(3);
    Type(*dlg, "12.5");
    Click(*dlg, kOK);
    Type(*dlg, "12");
    Click(*dlg, kOK);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kInteger});
    EXPECT_EQ(Handed(*dlg), (Handover{"12", false}));
    EXPECT_FALSE(dlg->isVisible());
}

struct AbortCase {
    const char* name;
    const char* refusedFirst; // typed and refused by OK before; nullptr = no OK
    const char* typed;
    bool factsEdited;
    // What the opener should be told: the opposite of factsEdited.
    bool stop;
};

void PrintTo(const AbortCase& c, std::ostream* os) {
    *os << c.name;
}

class ExternalVariableAbort : public ExternalVariableTest,
                              public ::testing::WithParamInterface<AbortCase> {};

// Abort hands over the text unchecked and closes with IDOK, the same result as OK, so the opener
// can tell the two apart only by the stop flag.
TEST_P(ExternalVariableAbort, HandsOverTheEditBoxAndStopsUnlessFactsWereEdited) {
    const AbortCase& c = GetParam();
    auto dlg = Open(3);
    if (c.refusedFirst != nullptr) {
        Type(*dlg, c.refusedFirst);
        Click(*dlg, kOK);
        ASSERT_EQ(boxes.size(), 1u);
    }
    Type(*dlg, c.typed);
    // Set after the window is open, so the flag has to be read when Abort is clicked and not when
    // the window is built.
    g_bFactsEdited = c.factsEdited;
    // A refused OK has already left one box, so the test compares counts instead of expecting
    // none.
    const std::size_t boxesBefore = boxes.size();
    Click(*dlg, kAbort);
    EXPECT_EQ(boxes.size(), boxesBefore);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), IDOK);
    EXPECT_EQ(Handed(*dlg), (Handover{c.typed, c.stop}));
}

// "1.2.3" would be refused by OK for this integer variable and still passes here. In the third
// case "12.5" was refused earlier, and the later "13" must be the text handed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalVariableAbort,
    ::testing::Values(AbortCase{"Empty", nullptr, "", false, true},
                      AbortCase{"WrongTextNotChecked", nullptr, "1.2.3", false, true},
                      AbortCase{"NotTheTextOfARefusedOk", "12.5", "13", false, true},
                      AbortCase{"AfterEditedFacts", nullptr, "4", true, false}),
    [](const ::testing::TestParamInfo<AbortCase>& param) { return std::string(param.param.name); });

class ExternalVariableExit : public ExternalVariableTest,
                             public ::testing::WithParamInterface<Leave> {};

// A valid text is typed first, so that an empty handover is due to the way out and not to an empty
// edit box. All three ways must give the same result without showing a box.
TEST_P(ExternalVariableExit, EndsWithTheExitResultAndHandsNothingOver) {
    CExternalVariable::SetVariable(u"Port"_s, 3);
    CExternalVariable dlg;
    // The steps in the lambda act on the window while it runs modally, and the result is the one
    // its opener would get.
    const int result = RunModal(dlg, [&] {
        Type(dlg, "12");
        LeaveBy(dlg, GetParam(), dlg.Control(kValueEdit));
    });
    EXPECT_EQ(result, kExternalExit);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Handed(dlg), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Ways, ExternalVariableExit,
                         ::testing::Values(Leave::ExitButton, Leave::Escape, Leave::CloseBox),
                         kLeaveNames);

// The blank at the end of "1 " matters: the tables are compared text by text, so it must come
// through the window unchanged. EditedFactsCloseTheWindowThroughAbort removes the first row and
// expects the second to remain.
const FactTable kFacts{{"Port", "", "100.000000", "&ExtVar&", " from the User"},
                       {"King2Rook", "1 ", "100.000000", "EndGame", " from the User"}};

TEST_F(ExternalVariableTest, ViewFactsOpensTheEditorOnTheFactsInMemory) {
    std::vector<FactEditorRun> runs;
    // Stands in for the editor: it notes what the window passed and returns the facts unchanged,
    // with g_bFactsEdited left alone. The window then stays open, which is why a second click is
    // possible.
    factEditor.Replace([&runs](const FactEditorRun& run) {
        runs.push_back(run);
        return run.facts; // the editor's Cancel
    });
    CExternalVariable::SetFacts(kFacts);
    auto dlg = Open(3);
    Click(*dlg, kViewFacts);
    Click(*dlg, kViewFacts);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].inMemory);
    EXPECT_EQ(runs[0].facts, kFacts);
    EXPECT_EQ(runs[0].catalog, std::nullopt);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(CExternalVariable::GetFacts(), kFacts);
    EXPECT_EQ(Handed(*dlg), std::nullopt);
}

// The flag, not a comparison of the tables, marks the edit in the Abort cases too. Here the editor
// sets it before returning, and the window then closes by itself with IDOK, hands over the "5" in
// its edit box and does not ask for a stop.
TEST_F(ExternalVariableTest, EditedFactsCloseTheWindowThroughAbort) {
    factEditor.Replace([](const FactEditorRun& run) {
        FactTable facts = run.facts;
        facts.erase(facts.begin()); // deleted in the editor, then its OK
        g_bFactsEdited = true;
        return facts;
    });
    CExternalVariable::SetFacts(kFacts);
    auto dlg = Open(3);
    Type(*dlg, "5");
    Click(*dlg, kViewFacts);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), IDOK);
    // What the editor returned replaces the stored facts, so the opener finds just the second row.
    EXPECT_EQ(CExternalVariable::GetFacts(), FactTable(kFacts.begin() + 1, kFacts.end()));
    EXPECT_EQ(Handed(*dlg), (Handover{"5", false}));
}

// The viewer gets the lines exactly as they were set, line breaks included. Looking at them does
// not close the window.
TEST_F(ExternalVariableTest, ExplanationShowsTheLinesInMemoryAndStaysOpen) {
    std::vector<ExplanationRun> runs;
    explanationViewer.Replace([&runs](const ExplanationRun& run) { runs.push_back(run); });
    const ExplanationList lines{"\nKing2Rook is <= 1 CNF 100 from the User\n"};
    CExternalVariable::SetExplanationLines(lines);
    auto dlg = Open(3);
    Click(*dlg, kExplanation);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].inMemory);
    EXPECT_EQ(runs[0].lines, lines);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ExternalVariableTest, AWindowOpenedWithoutSettersWorksOnTheStoredInputs) {
    std::vector<FactEditorRun> runs;
    factEditor.Replace([&runs](const FactEditorRun& run) {
        runs.push_back(run);
        return run.facts;
    });
    CExternalVariable::SetFacts(kFacts);
    // The returned pointer is a temporary, so this window is closed and destroyed at the end of
    // the statement. The next one can know "Speed", type 5 and the facts only from the static
    // storage.
    Open(5, "Speed")->close();
    CExternalVariable later;
    later.show();
    EXPECT_EQ(Prompt(later), u"Enter a Double value for external variable Speed"_s);
    Click(later, kViewFacts);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].facts, kFacts);
}

// Calls the two static checks directly, without a window. In these rows IsInteger is false just
// where the text holds a point, so it accepts "-" and even an empty text; it is IsNumeric that
// turns those down. The last text is the UTF-8 form of the one-half sign, which is not taken as a
// number.
TEST(ExternalVariableChecks, NumericAsTheQuestionDialogTakesIt) {
    struct Case {
        const char* text;
        bool numeric;
        bool integer;
    };
    const Case cases[] = {{"12", true, true},   {"-12", true, true},      {"-.5", true, false},
                          {"5.", true, false},  {"-", false, true},       {".", false, false},
                          {"-.", false, false}, {"1.2.3", false, false},  {"", false, true},
                          {"1-", false, true},  {"\xc2\xbd", false, true}};
    for (const Case& c : cases) {
        // Adds the text to a failure message, which would otherwise not tell which row of the loop
        // failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CExternalVariable::IsNumeric(QString::fromUtf8(c.text)), c.numeric);
        EXPECT_EQ(CExternalVariable::IsInteger(QString::fromUtf8(c.text)), c.integer);
    }
}

} // namespace
