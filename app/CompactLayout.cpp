/*
 * Fits the question dialog into its compact window in two steps. ApplyCompactLayout sizes and
 * places the window and spreads the controls over the pixel extents of one table;
 * FitCompactWindowFrame later corrects the window alone, once its frame can be measured. Both take
 * the position from CompactWindowRect, so the window lands by the same rule each time.
 */
#include "app/CompactLayout.h"

#include "platform/Dialog.h"
#include "resources/QuestionTemplate.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using namespace question;

// The width is right minus left: kCnfSpin gets 15 pixels and starts at 285, where kCnfEdit ends.
constexpr CompactExtent kExtents[] = {
    {kQuestion, 0, 300},   {kMinLabel, 0, 150},   {kMaxLabel, 160, 300},  {kValueEdit, 0, 300},
    {kValueCombo, 0, 300}, {kAdd, 180, 240},      {kDelete, 241, 300},    {kValueList, 0, 300},
    {kPrompt, 0, 300},     {kCnfLabel, 225, 250}, {kCnfEdit, 255, 285},   {kCnfSpin, 285, 300},
    {kAbort, 304, 374},    {kOK, 304, 374},       {kViewFacts, 304, 374}, {kExplanation, 304, 374},
    {kHelp, 304, 374},
};

} // namespace

std::span<const CompactExtent> CompactExtents() {
    return kExtents;
}

// A window of 500 x 400 on a 1920 x 1080 screen at the origin gives x = 960 - 250 + 100 = 810 and
// y = 540 - 200 = 340.
QRect CompactWindowRect(const QRect& screen, const QSize& windowBefore) {
    const int x = screen.x() + screen.width() / 2 - windowBefore.width() / 2 + 100;
    const int y = screen.y() + screen.height() / 2 - windowBefore.height() / 2;
    return QRect(QPoint(x, y), kCompactWindowSize);
}

void ApplyCompactLayout(Dialog& dialog) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize frame = dialog.frameGeometry().size() - dialog.size();
        const QRect window = CompactWindowRect(screen->geometry(), dialog.frameGeometry().size());
        // setFixedSize counts the client area only, so the frame comes off; move below places the
        // frame's corner.
        dialog.setFixedSize(window.size() - frame);
        dialog.move(window.topLeft());
    }
    for (const CompactExtent& extent : kExtents) {
        if (QWidget* control = dialog.Control(extent.id)) {
            const QRect place = control->geometry();
            control->setGeometry(extent.left, place.top(), extent.right - extent.left,
                                 place.height());
        }
    }
}

bool FitCompactWindowFrame(Dialog& dialog) {
    const QSize frame = dialog.frameGeometry().size() - dialog.size();
    if (frame.isNull()) {
        return false;
    }
    dialog.setFixedSize(kCompactWindowSize - frame);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The dialog already has its compact size by now, so the earlier size is worked out again
        // from the template.
        const QSize before(DluToPixelsX(QuestionTemplate().width),
                           DluToPixelsY(QuestionTemplate().height));
        dialog.move(CompactWindowRect(screen->geometry(), before + frame).topLeft());
    }
    return true;
}
