#include "common/options/general.h"
#include "core/big5.h"
#include "touch/rules/touch_options.h"
#include "touch/screens/order_screen.h"
#include "touch_screen_test.h"

#include <QLabel>
#include <QTableWidget>

namespace workshop::touch {
namespace {

using testing::ElementsAre;

class RecordingPort : public SerialPort {
public:
    QList<QByteArray> written;
    bool open(int) override { return true; }
    bool write(const QByteArray& bytes) override
    {
        written << bytes;
        return true;
    }
    QByteArray read(int) override { return {}; }
    void close() override {}
};

struct OrderScreenTest : TouchScreenTest {
    OrderScreenTest()
    {
        settings.set(option::quantityDecimals, 0);
        settings.set(option::priceDecimals, 0);
        settings.set(option::amountDecimals, 0);
        settings.set(option::touchDisplay, option::TouchDisplay::Pole);
        person.open("tsorder");
        screen().display().devices().pole = &pole;
    }
    tsorder& screen() { return dynamic_cast<tsorder&>(person.screen()); }
    QStringList lines()
    {
        QStringList texts;
        for (const SaleLine& line : screen().sale().lines)
            texts << line.goodname2 + " " + line.saleprice.toString() + " " + line.rem;
        return texts;
    }
    QString lastShown() const { return big5::decode(pole.written.value(pole.written.size() - 1)); }

    RecordingPort pole;
};

TEST_F(OrderScreenTest, SetMealsSizesFlavoursAndPromotionsAreOrderedByTouches)
{
    // A set meal: the chicken and a green tea at 5 more.
    touch("kbtn2");
    touch("gbtn1");
    touch("gbtnp1");
    touch("gbtnpi1");
    touch("gbtnp2");
    touch("gbtnpi2");
    touch("ok");
    // A black tea, large, with little ice and honey.
    touch("mnubtn2");
    touch("gbtn1");
    touch("gbtns2");
    touch("gbtno1");
    touch("gbtnoi2");
    touch("gbtno2");
    touch("gbtnoi3");
    touch("ok");
    EXPECT_THAT(lines(),
                ElementsAre("雞腿套餐 185 ", "-雞腿 0 ", "-綠茶 0 ", "紅茶 50 大杯/少冰,加蜂蜜(+10)"));
    EXPECT_TRUE(lastShown().startsWith("\f紅茶            X    1      50")) << lastShown().toStdString();
    // Two flavours on the noodles.
    touch("mnubtn1");
    touch("kbtn1");
    touch("gbtn1");
    touch("mbtn1");
    touch("mbtn2");
    EXPECT_EQ(lines().last(), "牛肉麵 130 加辣,加蛋");
    EXPECT_EQ(shown("getkey6"), "365");
    EXPECT_EQ(shown("stextbox5"), "3");

    // Pork rice is dearer before lunch time and cheaper during it; the platter waits for the evening.
    touch("gbtn2");
    EXPECT_EQ(lines().last(), "排骨飯 100 ");
    platform.clock.setTime(QTime(12, 0));
    touch("gbtn2");
    EXPECT_EQ(lines().last(), "排骨飯 90 ");
    EXPECT_EQ(screen().sale().lines.back().okind, kind::promotion);
    touch("gbtn3");
    EXPECT_THAT(prompter.takeMessages(), ElementsAre("此商品為限時銷售"));
    EXPECT_EQ(lines().size(), 7);

    // Each line reached the pole display; a three-part invoice works out the tax.
    EXPECT_EQ(pole.written.size(), 6); // the refused platter shows the last line again
    EXPECT_EQ(lastShown(), "\f排骨飯          X    1      90小計:                      555");
    person.act([&] { person.window()->findChild<QComboBox*>("getkey11")->setCurrentText("三聯"); });
    touch("gbtn1");
    EXPECT_EQ(shown("getkey6"), "675");
    EXPECT_EQ(shown("tax"), "34");
    EXPECT_EQ(shown("stextbox3"), "709");
}

} // namespace
} // namespace workshop::touch

namespace workshop::touch {
namespace {

TEST_F(TouchScreenTest, TheTwoLevelScreenOrdersItemsWithTheirComponentsAndAFlavourSet)
{
    person.open("tsorder2");
    touch("mnubtn3");
    touch("gbtn1");
    touch("gbtn3");
    touch("gflavbtn2");
    touch("gflavbtn4");
    touch("gflavbtn1"); // a third is one more than the set allows
    EXPECT_THAT(prompter.takeMessages(), testing::ElementsAre("本調味組合最多複選2項,目前已選擇2項,請確認!"));
    touch("ok");
    QStringList lines;
    for (const SaleLine& line : dynamic_cast<tsorder&>(person.screen()).sale().lines)
        lines << line.goodname2 + " " + line.saleprice.toString() + " " + line.rem;
    EXPECT_THAT(lines, testing::ElementsAre("雞排便當 110 ", "-白飯 0 ", "-三樣菜 0 ", "-例湯 0 ",
                                            "特調奶茶 90 加蛋,加麵"));
    EXPECT_EQ(shown("stextbox5"), "2");
}

} // namespace
} // namespace workshop::touch
