// The question dialog's other commands: the list of several values, View Facts and
// Explanation on the real windows, Abort, the picture pane and the compact layout.

#include "QuestionDialogFixture.h"
#include "app/CompactLayout.h"
#include "dialogs/Explanation.h"
#include "dialogs/FactFile.h"
#include "platform/FlexGrid.h"
#include "platform/LineList.h"
#include "resources/FactFileTemplate.h"
#include "resources/QuestionTemplate.h"
#include "support/DialogSeamGuards.h"
#include "support/GridInput.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

using namespace question;

namespace {

// Reads the entries from top to bottom, so a comparison with the result checks the order of the
// list as well as its content.
QStringList ListEntries(const QListWidget& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.append(list.item(i)->text());
    }
    return entries;
}

// Opens a question that takes several values, with offered values chosen for the edge cases: "red"
// is a prefix of "reddish", and " green " carries blanks on both sides.
class ValueList : public QuestionDialogTest {
protected:
    void SetUp() override {
        QuestionDialogTest::SetUp();
        dlg = Open({1, true, 0, 0, {u"red"_s, u"blue"_s, u"reddish"_s, u" green "_s}});
        combo = dlg->ControlAs<QComboBox>(kValueCombo);
        list = dlg->ControlAs<QListWidget>(kValueList);
        cnf = dlg->ControlAs<QLineEdit>(kCnfEdit);
    }
    // findText matches the whole text, so the value must be passed exactly as offered, blanks
    // included. A value that is not offered gives index -1 and leaves the combo without a
    // selection.
    void Add(const QString& value, const QString& cnfText) {
        combo->setCurrentIndex(combo->findText(value));
        cnf->setText(cnfText);
        dlg->ControlAs<QPushButton>(kAdd)->click();
    }
    void Delete() { dlg->ControlAs<QPushButton>(kDelete)->click(); }

    // Owns the window. The three pointers below are fetched from it in SetUp and are valid only
    // while it lives.
    std::unique_ptr<CFactsDlg> dlg;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* cnf = nullptr;
};

// Entries go in as red, blue, green and come out as blue, green, red. The blanks around " green "
// are gone from its entry, and the CNF typed with a value stays in that value's text through the
// sorting.
TEST_F(ValueList, AddKeepsEntriesSortedWithTheirOwnCnf) {
    Add(u"red"_s, u"80"_s);
    Add(u"blue"_s, u"90"_s);
    Add(u" green "_s, u"7"_s);
    EXPECT_EQ(ListEntries(*list),
              (QStringList{u"blue CNF 90"_s, u"green CNF 7"_s, u"red CNF 80"_s}));
    EXPECT_TRUE(boxes.empty());
    // A successful Add leaves no entry selected and puts the focus back on the combo, ready for
    // the next value.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(FocusedId(*dlg), kValueCombo);
    dlg->ControlAs<QPushButton>(kOK)->click();
    // OK joins the listed entries with commas in list order, each still carrying its CNF.
    EXPECT_EQ(dlg->m_strValue, u"blue CNF 90,green CNF 7,red CNF 80"_s);
}

// The duplicate check asks whether a listed entry begins with the new value, so the outcome
// depends on the order in which values are added. Both orders are tried here.
TEST_F(ValueList, AValueIsListedOnceByItsPrefix) {
    Add(u"reddish"_s, u"80"_s);
    Add(u"red"_s, u"90"_s); // u"reddish CNF 80"_s begins with u"red"_s
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"String Already Exists"_s);
    EXPECT_EQ(boxes[0].caption, u"Kelvaroth"_s);
    EXPECT_EQ(boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes[0].owner, dlg.get());
    EXPECT_EQ(ListEntries(*list), QStringList{u"reddish CNF 80"_s});
    // Start again with the shorter value first: "red CNF 80" does not begin with "reddish", so
    // both can be listed.
    list->clear();
    Add(u"red"_s, u"80"_s);
    Add(u"reddish"_s, u"80"_s); // a value that merely begins with a listed one is new
    // A different CNF does not make a value new: "red CNF 80" begins with "red", so this is
    // refused and the entry keeps its 80.
    Add(u"red"_s, u"10"_s);
    // One message from before the list was cleared and one from the last Add; "reddish" raised
    // none.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(ListEntries(*list), (QStringList{u"red CNF 80"_s, u"reddish CNF 80"_s}));
}

// Add checks the CNF before it lists anything: an empty text and 999, above the limit of 100, each
// raise a message, and the list stays empty.
TEST_F(ValueList, AddRefusesTheCnfsThatOkRefuses) {
    Add(u"red"_s, u""_s);
    Add(u"blue"_s, u"999"_s);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"CNF Value Cannot be Empty"_s);
    EXPECT_EQ(boxes[1].text, u"CNF Value Cannot be Greater than 100"_s);
    EXPECT_EQ(boxes[1].caption, u"Error"_s);
    // After a refusal the focus is on the CNF field, where the correction has to be typed.
    EXPECT_EQ(FocusedId(*dlg), kCnfEdit);
    EXPECT_EQ(list->count(), 0);
}

// After a deletion the selection goes to the first entry, not to a neighbour of the deleted one.
// An emptied list has nothing to select.
TEST_F(ValueList, DeleteTakesTheSelectedEntryAndSelectsTheFirst) {
    Add(u"red"_s, u"1"_s);
    Add(u"blue"_s, u"2"_s);
    Add(u"reddish"_s, u"3"_s);
    Delete(); // nothing selected
    EXPECT_EQ(list->count(), 3);
    // Sorted, the rows are blue, red, reddish, so row 2 is "reddish CNF 3", the last one added.
    list->setCurrentRow(2);
    Delete();
    EXPECT_EQ(ListEntries(*list), (QStringList{u"blue CNF 2"_s, u"red CNF 1"_s}));
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    // With a single entry left, its deletion must neither select a row that no longer exists nor
    // raise a message.
    list->clear();
    Add(u"red"_s, u"1"_s);
    list->setCurrentRow(0);
    Delete();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

// A value starting with "&" is not offered, so the combo has nothing to add. Add then returns
// without an entry and without a message.
TEST_F(QuestionDialogTest, AddWithNothingOfferedDoesNothing) {
    auto dlg = Open({1, true, 0, 0, {u"&hidden"_s}});
    dlg->ControlAs<QPushButton>(kAdd)->click();
    EXPECT_EQ(dlg->ControlAs<QListWidget>(kValueList)->count(), 0);
    EXPECT_TRUE(boxes.empty());
}

// A row holds the attribute name, its value, the CNF as text, the cluster and the origin. The
// trailing blank in "3 " and the six decimals matter, since tables are compared text by text.
const FactTable kFacts{{"King2Rook", "3 ", "100.000000", "EndGame", " from the User"}};
const FactTable kEdited{{"RookOnKing", "TRUE", "90", "EndGame", " from the User"}};

// A replaced editor stands in for the window here. It sets g_bFactsEdited, which makes the
// question close with IDCANCEL, and the rows it returns replace the dialog's facts.
TEST_F(QuestionDialogTest, ViewFactsWithAnEditClosesAsCancelledWithTheEditorsFacts) {
    CFactsDlg::SetFacts(kFacts);
    CFactsDlg::SetConditionCatalog({{"EndGame", "RookOnKing", "TRUE", "0"}});
    FactEditorRun seen;
    ScopedFactEditor editor([&](const FactEditorRun& run) {
        seen = run;
        g_bFactsEdited = true;
        return kEdited;
    });
    // Make leaves the dialog for RunModal to run, so that the result of the modal loop can be
    // checked when View Facts ends it from inside.
    auto dlg = Make({3});
    const int result = RunModal(*dlg, [&] { dlg->ControlAs<QPushButton>(kViewFacts)->click(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(seen.inMemory);
    EXPECT_EQ(seen.facts, kFacts);
    EXPECT_EQ(seen.catalog, (ConditionCatalog{{"EndGame", "RookOnKing", "TRUE", "0"}}));
    EXPECT_EQ(CFactsDlg::GetFacts(), kEdited);
    EXPECT_TRUE(g_bFactsEdited);
}

// The editor's rows are taken back even when g_bFactsEdited is not set; the flag decides whether
// the question closes, not whether the facts are stored.
TEST_F(QuestionDialogTest, ViewFactsWithoutAnEditKeepsTheQuestionOpen) {
    CFactsDlg::SetFacts(kFacts);
    int runs = 0;
    ScopedFactEditor editor([&](const FactEditorRun& run) {
        ++runs;
        FactTable rows = run.facts; // the editor's own row form
        // Drops the last field of the row on each run. The row has 5 fields, then 4, then 3, which
        // shows that the second run started from what the first one returned.
        rows[0].Resize(rows[0].size() - 1);
        return rows;
    });
    auto dlg = Open({3});
    dlg->ControlAs<QPushButton>(kViewFacts)->click();
    dlg->ControlAs<QPushButton>(kViewFacts)->click();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(CFactsDlg::GetFacts(), (FactTable{{"King2Rook", "3 ", "100.000000"}}));
}

// The viewer receives the lines unaltered, line breaks included, and a second click hands over the
// same lines again.
TEST_F(QuestionDialogTest, ExplanationShowsTheLinesHandedIn) {
    CFactsDlg::SetExplanationLines({"\nKRKInLine is TRUE\n"});
    std::vector<ExplanationRun> runs;
    ScopedExplanationViewer viewer([&](const ExplanationRun& run) { runs.push_back(run); });
    auto dlg = Open({6, false, 0, 0, {u"FALSE"_s, u"TRUE"_s}});
    dlg->ControlAs<QPushButton>(kExplanation)->click();
    dlg->ControlAs<QPushButton>(kExplanation)->click();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].inMemory);
    EXPECT_EQ(runs[1].lines, ExplanationList{"\nKRKInLine is TRUE\n"});
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(QuestionDialogTest, ViewFactsOpensTheEditorOnTheFactsAndAnEditEndsTheQuestion) {
    CFactsDlg::SetFacts(kFacts);
    CFactsDlg::SetConditionCatalog({{"EndGame", "RookOnKing", "TRUE", "0"}});
    auto dlg = Open({3});
    // Must be in place before the click below, because the click does not return until the editor
    // has closed.
    const ModalAction onModal([](QDialog& modal) {
        CFactFile* editor = As<CFactFile>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->m_bInMemory);
        // Row 0 is the heading, so one fact makes two rows and is found in row 1.
        ASSERT_EQ(editor->m_grid->Rows(), 2);
        EXPECT_EQ(editor->m_grid->TextMatrix(1, 2), u"King2Rook"_s);
        // The stored "100.000000" is shown as "100" in the grid.
        EXPECT_EQ(editor->m_grid->TextMatrix(1, 4), u"100"_s);
        ClickCell(*editor->m_grid, 1, 4);
        editor->m_edit->selectAll();
        QTest::keyClicks(editor->m_edit, u"90"_s);
        QTest::mouseClick(editor->ControlAs<QPushButton>(IDOK), Qt::LeftButton);
    });
    dlg->ControlAs<QPushButton>(kViewFacts)->click();
    EXPECT_FALSE(dlg->isVisible()); // closed as cancelled: the facts were edited
    EXPECT_EQ(dlg->result(), IDCANCEL);
    EXPECT_TRUE(g_bFactsEdited);
    // The edited CNF is stored as typed, "90" without decimals, while the other fields of the row,
    // including the blank in "3 ", come back unchanged.
    EXPECT_EQ(CFactsDlg::GetFacts(),
              (FactTable{{"King2Rook", "3 ", "90", "EndGame", " from the User"}}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(QuestionDialogTest, ViewFactsCancelledKeepsTheQuestionAndItsFacts) {
    CFactsDlg::SetFacts(kFacts);
    g_bFactsEdited = true; // whatever set it, the editor's Cancel clears it
    auto dlg = Open({3});
    const ModalAction onModal([](QDialog& modal) {
        CFactFile* editor = As<CFactFile>(modal);
        ASSERT_NE(editor, nullptr);
        // Clears the rows in the editor only. Escape then discards that, so the question's facts
        // must still be the ones set above.
        QTest::mouseClick(editor->ControlAs<QPushButton>(factfile::kClearFacts), Qt::LeftButton);
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    dlg->ControlAs<QPushButton>(kViewFacts)->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(CFactsDlg::GetFacts(), kFacts);
}

// The viewer strips the line breaks and the leading blanks for display, and a line that is nothing
// but a break becomes an empty row instead of being left out.
TEST_F(QuestionDialogTest, ExplanationOpensTheViewerOnTheLinesHandedIn) {
    CFactsDlg::SetExplanationLines({"\n  KRKInLine is TRUE\n", "\n"});
    auto dlg = Open({6, false, 0, 0, {u"FALSE"_s, u"TRUE"_s}});
    QStringList shown;
    const ModalAction onModal([&](QDialog& modal) {
        CExplanation* viewer = As<CExplanation>(modal);
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->m_bInMemory);
        for (int i = 0; i < viewer->m_listExplanation->Count(); ++i) {
            shown.push_back(viewer->m_listExplanation->Text(i));
        }
    });
    dlg->ControlAs<QPushButton>(kExplanation)->click();
    EXPECT_EQ(shown, (QStringList{u"KRKInLine is TRUE"_s, u""_s}));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(QuestionDialogTest, AbortEscAndCloseBoxCancelAndKeepTheFacts) {
    const std::vector<std::function<void(CFactsDlg&)>> closers{
        [](CFactsDlg& dlg) { dlg.ControlAs<QPushButton>(kAbort)->click(); },
        [](CFactsDlg& dlg) {
            // Sent straight to the value field, so the test does not depend on the focus; the key
            // must still reach the dialog from there.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dlg.Control(kValueEdit), &escape);
        },
        [](CFactsDlg& dlg) { dlg.close(); },
    };
    // The facts are set anew and a new dialog is made for each way of closing, so that no case
    // relies on what the previous one left.
    for (const auto& close : closers) {
        CFactsDlg::SetFacts(kFacts);
        auto dlg = Make({3});
        EXPECT_EQ(RunModal(*dlg, [&] { close(*dlg); }), IDCANCEL);
        EXPECT_EQ(CFactsDlg::GetFacts(), kFacts);
        EXPECT_FALSE(g_bFactsEdited);
    }
    EXPECT_TRUE(boxes.empty());
}

// Facts belong to the class, not to an instance: what one dialog stores is read by another and
// through the class itself. Tests must therefore set the facts they rely on.
TEST_F(QuestionDialogTest, StorageIsSharedByEveryInstance) {
    CFactsDlg first;
    first.SetFacts(kFacts);
    CFactsDlg second;
    EXPECT_EQ(second.GetFacts(), kFacts);
    second.SetFacts(kEdited);
    EXPECT_EQ(CFactsDlg::GetFacts(), kEdited);
}

// The window is centred by its old size, moved 100 to the right and then made 385 by 315. Screen
// and window are halved separately: 1024 / 2 - 571 / 2 + 100 = 512 - 285 + 100 = 327, where
// halving the difference of 453 would give 326. The top is 384 - 158 = 226.
TEST(CompactLayout, WindowRectFollowsTheSizeBeforeTheChange) {
    EXPECT_EQ(CompactWindowRect(QRect(0, 0, 1024, 768), QSize(571, 316)),
              QRect(327, 226, 385, 315));
    EXPECT_EQ(CompactWindowRect(QRect(0, 0, 1023, 767), QSize(563, 283)),
              QRect(511 - 281 + 100, 383 - 141, 385, 315));
    // A screen that starts at 1920 shifts the result by the same amount.
    EXPECT_EQ(CompactWindowRect(QRect(1920, 0, 1024, 768), QSize(571, 316)),
              QRect(1920 + 327, 226, 385, 315));
}

TEST_F(QuestionDialogTest, CompactLayoutPlacesWindowAndControls) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto dlg = Open({3, false, 0, 0, {}, u""_s, u"help.txt"_s});
    // The window is placed by its size before the change with the frame, which the platform
    // reports once the window is shown (a few pixels here).
    const QSize frame = dlg->frameGeometry().size() - dlg->size();
    // Without a frame the next check could not tell whether the frame is counted in the size
    // before the change.
    EXPECT_FALSE(frame.isNull());
    EXPECT_EQ(dlg->frameGeometry(), CompactWindowRect(screen, QSize(564, 284) + frame));
    EXPECT_EQ(dlg->frameGeometry().size(), QSize(385, 315));
    for (const CompactExtent& extent : CompactExtents()) {
        SCOPED_TRACE(extent.id);
        const QRect place = dlg->Control(extent.id)->geometry();
        EXPECT_EQ(place.left(), extent.left);
        // The extent's right edge is exclusive, hence left plus width; QRect::right() would be one
        // less.
        EXPECT_EQ(place.left() + place.width(), extent.right);
        for (const ControlTemplate& control : QuestionTemplate().controls) {
            if (control.id == extent.id) {
                // The compact layout changes a control's horizontal extent only; its top is still
                // the template's, converted from dialog units.
                EXPECT_EQ(place.top(), DluToPixelsY(control.y));
            }
        }
    }
    EXPECT_EQ(dlg->Control(kHelp)->geometry().left(), 304);
    EXPECT_TRUE(dlg->Control(kHelp)->isVisible());
    // The pane is hidden here but keeps its geometry.
    EXPECT_EQ(dlg->Control(kPicture)->geometry(), QRect(4, 6, 153, 271));
    EXPECT_FALSE(dlg->Control(kPicture)->isVisible());
}

// Provides one readable picture, one text file and one empty file in a temporary folder that is
// removed with the fixture.
class PicturePane : public QuestionDialogTest {
protected:
    void SetUp() override {
        QuestionDialogTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QImage red(20, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(Path("red.png")));
        QFile text(Path("notes.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        // Opening for writing creates the file, and the temporary closes it at once, which leaves
        // it with no bytes.
        QFile(Path("empty.bmp")).open(QIODevice::WriteOnly);
    }
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // The layout used when a picture is named. It is kept even if the picture cannot be shown, so
    // the failure cases check it too.
    static void ExpectTemplateLayout(const CFactsDlg& dlg) {
        EXPECT_EQ(dlg.size(), QSize(564, 284));
        EXPECT_EQ(dlg.Control(kQuestion)->geometry().left(), DluToPixelsX(109));
        EXPECT_TRUE(dlg.Control(kPicture)->isVisible());
    }
    QTemporaryDir folder;
};

TEST_F(PicturePane, DrawsAPictureItCanReadAndReleasesItOnClose) {
    auto dlg = Make({3, false, 0, 0, {}, Path("red.png")});
    int result = RunModal(*dlg, [&] {
        ExpectTemplateLayout(*dlg);
        EXPECT_TRUE(dlg->m_bPictureLoaded);
        EXPECT_TRUE(dlg->HasPicture());
        const QImage shown = dlg->Control(kPicture)->grab().toImage();
        EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
        dlg->ControlAs<QPushButton>(kOK)->click(); // refused: no value
        // A refused OK does not close the dialog, so the picture must still be held for drawing.
        EXPECT_TRUE(dlg->HasPicture());
        dlg->ControlAs<QLineEdit>(kValueEdit)->setText(u"1"_s);
        dlg->ControlAs<QPushButton>(kOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg->HasPicture());
    // The flag outlives the picture. Use HasPicture to learn whether one is held at the moment.
    EXPECT_TRUE(dlg->m_bPictureLoaded);

    auto cancelled = Make({3, false, 0, 0, {}, Path("red.png")});
    EXPECT_EQ(RunModal(*cancelled, [&] { cancelled->close(); }), IDCANCEL);
    EXPECT_FALSE(cancelled->HasPicture());
    EXPECT_EQ(boxes.size(), 1u); // the one refusal
}

TEST_F(PicturePane, FailuresLeaveAnEmptyPaneSilently) {
    struct Case {
        const char* file;
        // Expected m_bPictureLoaded. It tells whether the path was found, not whether a picture
        // could be read from it: only the missing file gives false.
        bool found;
    };
    for (const Case& c : {Case{"missing.png", false}, Case{"notes.txt", true},
                          Case{"empty.bmp", true}, Case{"", true}}) {
        SCOPED_TRACE(c.file);
        const QString path = *c.file == '\0' ? folder.path() : Path(c.file); // "" = a folder
        auto dlg = Open({3, false, 0, 0, {}, path});
        ExpectTemplateLayout(*dlg);
        EXPECT_EQ(dlg->m_bPictureLoaded, c.found);
        EXPECT_FALSE(dlg->HasPicture());
        dlg->grab(); // paints without a picture
        // The question can still be answered and accepted with an empty pane.
        dlg->ControlAs<QLineEdit>(kValueEdit)->setText(u"1"_s);
        dlg->ControlAs<QPushButton>(kOK)->click();
        EXPECT_EQ(dlg->result(), IDOK);
    }
    EXPECT_TRUE(boxes.empty());
}

// What cannot be a picture file is refused without blocking or reading it whole: a named pipe
// with no writer, the zero device and a link to it, and a picture followed by a gigabyte hole,
// larger than any picture the pane can show.
TEST_F(PicturePane, RefusesWhatCannotBeAPictureFileWithoutReadingIt) {
    namespace fs = std::filesystem;
    const fs::path dir = folder.path().toStdString();
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", dir / "zero.png");
    fs::copy_file(dir / "red.png", dir / "huge.png");
    // Extends the copied picture with zero bytes that take up no real space. It still begins with
    // valid picture data, so only its size can get it refused.
    fs::resize_file(dir / "huge.png", std::uintmax_t(1) << 30);
    for (const char* file : {"pipe.png", "zero.png", "huge.png"}) {
        SCOPED_TRACE(file);
        auto dlg = Open({3, false, 0, 0, {}, Path(file)});
        ExpectTemplateLayout(*dlg);
        EXPECT_TRUE(dlg->m_bPictureLoaded);
        EXPECT_FALSE(dlg->HasPicture());
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        EXPECT_EQ(dlg->result(), IDCANCEL);
    }
    // The same picture with a hole of a mebibyte is one the pane shows.
    fs::resize_file(dir / "huge.png", std::uintmax_t(1) << 20);
    // Reading stops at the end of the picture data, so trailing zeros do no harm. The two sizes
    // show that the limit lies between 1 MiB and 1 GiB.
    auto shown = Open({3, false, 0, 0, {}, Path("huge.png")});
    EXPECT_TRUE(shown->HasPicture());

    // The device is also refused when named directly, not just through a link that ends in ".png".
    auto device = Open({3, false, 0, 0, {}, u"/dev/zero"_s});
    EXPECT_FALSE(device->HasPicture());
    EXPECT_TRUE(boxes.empty());
}

} // namespace
