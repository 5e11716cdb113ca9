// Runs a whole consultation on a data file and a facts file made of arbitrary bytes, as "Use
// Fact File" does, with nobody to answer a question. Checks that only the failures a run
// reports escape, that the facts file holds exactly the facts left in memory (as a text built
// from the format, not by the writer), and that Explanation.dat ends with the overall line.

#include "FuzzInput.h"
#include "knowledge/InferenceEngine.h"
#include "runtime/DataFile.h"
#include "runtime/Errors.h"
#include "runtime/FactsFile.h"
#include "runtime/QuestionInterface.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"
#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One consultation; false when it ended in a failure that the main window would report.
// The facts file of the rows, built from its format: fields joined by "$", a line end each.
std::string PlainFactsText(const FactTable& rows) {
    std::string text;
    for (const FactRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += (i == 0 ? "" : "$") + std::string(row[i]);
        }
        text += "\n";
    }
    return text;
}

bool Consult(CInferenceEngine& engine, const std::string& dataFile, const std::string& factFile) {
    try {
        ScanExternalSources(dataFile);
        g_facts = ReadDataFile(dataFile);
        engine.SetFactsPath(factFile);
        MergeFactsFromFile(factFile);
        engine.Run();
        // Nothing edits facts without a question window; a few more passes at most.
        for (int pass = 0; g_bFactsEdited && pass < 3; ++pass) {
            engine.Run();
        }
        return true;
    } catch (int) {
    } catch (const TextError&) {
    } catch (const PlatformError&) {
    }
    return false;
}

} // namespace

// The input holds the data file's bytes and the facts file's, cut at a 0xFF byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::vector<std::string> pieces = InputPieces(data, size);
    for (const char* name : {"Facts.cnf", "Explanation.dat"}) {
        std::filesystem::remove(folder.File(name));
    }
    const std::string dataFile = folder.Write("Kelvaroth.dat", Piece(pieces, 0));
    const std::string factFile = folder.Write("mine.cnf", Piece(pieces, 1));

    ResetRuntimeState();
    SetQuestionAsker(nullptr);
    SetExternalVariableAsker(nullptr);
    CInferenceEngine engine;
    engine.SetWorkDir(folder.Path().string());
    if (!Consult(engine, dataFile, factFile)) {
        return 0;
    }

    // The pass that ended the consultation wrote the facts as they stay in memory: the facts
    // file named for a facts-only end, Facts.cnf in the working folder after questions.
    const std::string written = g_bAcquirePass ? folder.File("Facts.cnf") : factFile;
    Check(ReadBytes(written) == PlainFactsText(g_facts));
    const std::string full = FullCnfText(g_dOverallCnf);
    const std::string overall = "\nOverall CNF is " + full.substr(0, full.find('.')) + "\n\n";
    const std::string explanation = ReadBytes(folder.File("Explanation.dat"));
    Check(explanation.size() >= overall.size() &&
          explanation.compare(explanation.size() - overall.size(), overall.size(), overall) == 0);
    Check(g_explanation.empty());
    return 0;
}
