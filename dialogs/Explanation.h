#pragma once
// The "Explanation" viewer (template 131): lists an explanation trail, then the start time, the
// end time and the elapsed time that the Run last recorded. In file mode it reads
// Explanation.dat of the folder given to SetFolder; in memory mode it shows the lines given to
// SetLines. The opener sets m_bInMemory and the input of that mode before DoModal.
//
// The inputs are kept in storage shared by every viewer: each setter replaces its own, and a
// viewer reads only the storage of its mode.

#include "platform/Dialog.h"
#include "runtime/Tables.h"

#include <cstdint>
#include <string>

class LineList;

class CExplanation : public Dialog {
    Q_OBJECT

public:
    explicit CExplanation(QWidget* parent = nullptr);
    ~CExplanation() override;

    static void SetFolder(std::string folder); // without a trailing "/"
    static void SetLines(ExplanationList lines);
    // The elapsed milliseconds the last opening showed (0 until one showed an end time).
    static std::int32_t LastElapsedMs();
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    bool m_bInMemory = false;
    LineList* m_listExplanation = nullptr; // one entry per line, in order

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
};
