// Writes a CLIPS program that makes the EndGame decision for every position, for timing CLIPS
// against the project's evaluation (bench/clips-compare.sh). The rules come from the project's
// rule table: each deciding rule in table order, then each combination once more with the other
// conclusion, as the full table repeats them, so that CLIPS matches all 1296 rules; the
// salience falls in table order, so the first rule that matches fires, and its action retracts
// the position, which ends the run. A position is one fact of raw integers: the four distances,
// and 0 / 1 for "FALSE" / "TRUE".
//
// Usage: kelvaroth_clips_program rules|loop ROUNDS
//   rules  the rules and the timed input loop over all 648 positions, ROUNDS times;
//   loop   the same input loop without rules (the fact is retracted by the loop instead),
//          which is subtracted from the time of "rules".
// The program prints the nanoseconds per position and exits.

#include "knowledge/EndGameRules.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The CLIPS pattern of one slot for one label: a variable constrained by the label's tests, or
// the integer that stands for a yes/no text.
std::string SlotPattern(std::size_t attribute, std::size_t label) {
    const ValueLabel& value = kEndGameAttributes[attribute].labels->labels[label];
    const std::string variable = "?v" + std::to_string(attribute);
    std::string pattern;
    for (std::size_t t = 0; t < value.testCount; ++t) {
        const LabelTest& test = value.tests[t];
        switch (test.kind) {
        case LabelTestKind::AtMost:
            pattern += "&:(<= " + variable + " " + std::to_string(test.number) + ")";
            break;
        case LabelTestKind::Above:
            pattern += "&:(> " + variable + " " + std::to_string(test.number) + ")";
            break;
        case LabelTestKind::Equals:
            return std::string_view(test.text) == "TRUE" ? "1" : "0";
        }
    }
    return variable + pattern;
}

void PrintRule(int number, int salience, const RuleDefinition& rule, std::string_view result) {
    std::printf("(defrule r%d (declare (salience %d))\n  ?f <- (position", number, salience);
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        std::printf(" %s", SlotPattern(a, rule.labels[a]).c_str());
    }
    std::printf(")\n  =>\n  (retract ?f)\n  (bind ?*result* %.*s))\n",
                static_cast<int>(result.size()), result.data());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::string_view(argv[1]) != "rules" && std::string_view(argv[1]) != "loop")) {
        std::fprintf(stderr, "Usage: kelvaroth_clips_program rules|loop ROUNDS\n");
        return 2;
    }
    const bool rules = std::string_view(argv[1]) == "rules";
    const long rounds = std::strtol(argv[2], nullptr, 10);
    std::printf("(defglobal ?*result* = nil)\n");
    if (rules) {
        const auto& table = EndGameRules();
        const int count = static_cast<int>(table.size());
        for (int r = 0; r < count; ++r) {
            const RuleDefinition& rule = table[static_cast<std::size_t>(r)];
            PrintRule(r + 1, 2 * count - r, rule, rule.conclusion);
        }
        for (int r = 0; r < count; ++r) {
            const RuleDefinition& rule = table[static_cast<std::size_t>(r)];
            const std::string_view other =
                std::string_view(rule.conclusion) == "Lost" ? "Safe" : "Lost";
            PrintRule(count + r + 1, count - r, rule, other);
        }
    }
    // Position c in mixed radix 3, 3, 3, 2, 3, 2, 2, attribute order; distances 1 to 3.
    std::printf("(deffunction run-positions (?rounds)\n"
                "  (loop-for-count (?r 1 ?rounds)\n"
                "    (loop-for-count (?c 0 647)\n"
                "      (bind ?x ?c)\n"
                "      (bind ?g (mod ?x 2)) (bind ?x (div ?x 2))\n"
                "      (bind ?f (mod ?x 2)) (bind ?x (div ?x 2))\n"
                "      (bind ?e (+ 1 (mod ?x 3))) (bind ?x (div ?x 3))\n"
                "      (bind ?d (mod ?x 2)) (bind ?x (div ?x 2))\n"
                "      (bind ?cc (+ 1 (mod ?x 3))) (bind ?x (div ?x 3))\n"
                "      (bind ?b (+ 1 (mod ?x 3))) (bind ?x (div ?x 3))\n"
                "      (bind ?a (+ 1 ?x))\n"
                "      (bind ?p (assert (position ?a ?b ?cc ?d ?e ?f ?g)))\n"
                "      (run)\n"
                "%s"
                "      )))\n",
                rules ? "" : "      (retract ?p)\n");
    std::printf("(reset)\n"
                "(run-positions 1)\n"
                "(bind ?start (time))\n"
                "(run-positions %ld)\n"
                "(bind ?end (time))\n"
                "(printout t (/ (* (- ?end ?start) 1e9) (* %ld 648)) crlf)\n"
                "(exit)\n",
                rounds, rounds);
    return 0;
}
