// What the shared start-up sets on the application: the identity the desktop sees.

#include "app/ApplicationSetup.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationSetup, NamesTheApplicationWithItsBuildVersionAndDesktopEntry) {
    SetUpApplication();
    EXPECT_EQ(QApplication::applicationName().toStdString(), "Kelvaroth");
    EXPECT_EQ(QApplication::applicationVersion().toStdString(), KELVAROTH_TEST_VERSION);
    EXPECT_EQ(QApplication::desktopFileName().toStdString(), KELVAROTH_TEST_APP_ID);
}

TEST(ApplicationSetup, GivesEveryWindowTheBuiltInIconInEachSize) {
    SetUpApplication();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // The macro supplies the list inside the braces, so one size or several both work, and the
    // trace names the size at which a check failed.
    for (const int size : {KELVAROTH_TEST_ICON_SIZES}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // QIcon may hand out a smaller pixmap than the one asked for, so an exact match shows that
        // this size is really present.
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
    }
}

} // namespace
