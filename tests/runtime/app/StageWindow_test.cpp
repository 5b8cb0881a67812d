/*
 * Compares the window's key mapping with a table of expected results, one test run per row. A row
 * pairs a Qt key with the app code it must turn into, or with nothing when the key must be
 * dropped.
 */
#include "app/StageWindow.h"
#include "runtime/input/Keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct KeyRow {
    Qt::Key qtKey;
    // Empty for a key that must not reach the app. The optionals are compared whole, so a row
    // fails on a wrong code, on a code where none is due, and on a missing one.
    std::optional<int> appKey;
};

class StageWindowKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(StageWindowKeys, MapsThroughTheTableAndDropsEveryOtherKey)
{
    EXPECT_EQ(rt::detail::StageWindow::appKeyOf(GetParam().qtKey), GetParam().appKey);
}

// Qt's Left and PageUp carry the app's MENU and BACK codes: they must not pass.
INSTANTIATE_TEST_SUITE_P(Keys, StageWindowKeys,
                         ::testing::Values(KeyRow{Qt::Key_Escape, rt::keys::BACK}, KeyRow{Qt::Key_Back, rt::keys::BACK},
                                           KeyRow{Qt::Key_Menu, rt::keys::MENU}, KeyRow{Qt::Key_F1, rt::keys::MENU},
                                           KeyRow{Qt::Key_Return, rt::keys::ENTER},
                                           KeyRow{Qt::Key_Enter, rt::keys::ENTER},
                                           KeyRow{Qt::Key_Backspace, rt::keys::BACKSPACE},
                                           KeyRow{Qt::Key_Left, std::nullopt}, KeyRow{Qt::Key_Right, std::nullopt},
                                           KeyRow{Qt::Key_Up, std::nullopt}, KeyRow{Qt::Key_Down, std::nullopt},
                                           KeyRow{Qt::Key_PageUp, std::nullopt}, KeyRow{Qt::Key_A, std::nullopt},
                                           KeyRow{Qt::Key_Space, std::nullopt}));

}  // namespace
