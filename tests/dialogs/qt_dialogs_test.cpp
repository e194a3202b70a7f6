// The dialogs Qt lends the game: they speak the children's language, and a
// message that offers a way out takes it only when asked to.
#include "dialogs/qt_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace numorika {
namespace {

// Passes only if Japanese translations of Qt's own strings are installed before the tests run,
// since a stock QFileDialog string must come back in Japanese.
TEST(QtDialogs, SpeakJapanese)
{
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "開く(&O)");
}

struct OfferCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    bool taken;
};

// Finds a button by its visible caption, since the offer's button has no standard role to look it
// up by; returns nullptr when no caption matches.
QAbstractButton* buttonCaptioned(const QMessageBox& box, const QString& caption)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == caption)
            return button;
    return nullptr;
}

class OfferAnswers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferAnswers, TakeTheOfferOnlyByItsButton)
{
    QtDialogs dialogs{QString(), {}};
    bool shown = false;
    // A zero-delay timer fires only once offer() has entered the box's modal loop, so the lambda
    // acts on the box while it is open.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        EXPECT_EQ(box->text(), "ほんとうに？");
        ASSERT_NE(buttonCaptioned(*box, "カードをつくる"), nullptr);
        GetParam().answer(*box);
        // A key that does nothing leaves the box open: close it, and fail.
        QTimer::singleShot(0, [box = QPointer<QMessageBox>(box)] {
            if (box && box->isVisible()) {
                ADD_FAILURE() << "the box stayed open";
                box->done(0);
            }
        });
    });
    // Only the captioned button makes offer() return true; OK, Return and Escape all give false.
    EXPECT_EQ(dialogs.offer(nullptr, "ほんとうに？", "カードをつくる"), GetParam().taken);
    // Proves the timer lambda ran, so a box that never appeared cannot pass unnoticed.
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(
    QtDialogs, OfferAnswers,
    ::testing::Values(
        OfferCase{"ItsButton", [](QMessageBox& box) { buttonCaptioned(box, "カードをつくる")->click(); }, true},
        OfferCase{"OK", [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }, false},
        OfferCase{"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        OfferCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numorika
